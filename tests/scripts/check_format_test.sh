#!/usr/bin/env bash
# scripts/check-format.sh passes formatted files and fails on one that
# clang-format would change, naming it.
set -u
root=${TOLVA_SOURCE_DIR:?}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$root/.clang-format" "$dir/"
passed=0
failed=0
check() {
  if [ "$1" = "$2" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $3"; fi
}

printf 'int Twice(int x)\n{\n    return 2 * x;\n}\n' > "$dir/Formatted.cpp"
printf 'int Twice(int x) {\n  return 2*x;\n}\n' > "$dir/Unformatted.cpp"

out=$(bash "$root/scripts/check-format.sh" "$dir/Formatted.cpp" 2>&1); rc=$?
check "$rc" 0 "a formatted file passes ($out)"
out=$(bash "$root/scripts/check-format.sh" "$dir/Formatted.cpp" "$dir/Unformatted.cpp" 2>&1); rc=$?
check "$rc" 1 "an unformatted file fails ($out)"
case $out in *"$dir/Unformatted.cpp would change"*) check 1 1 "" ;; *) check 0 1 "the file is named ($out)" ;; esac
case $out in *"Formatted.cpp would change"*) check 0 1 "only the unformatted file is named ($out)" ;; *) check 1 1 "" ;; esac

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
