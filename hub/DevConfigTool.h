#pragma once
// The device configuration tool the live view starts for a device: its file
// name beside the control, and the environment variable that carries the
// device's password (the argument leaves "Password:" empty).
namespace Wyn {

constexpr char kDevConfigProgram[] = "TolvaDevSystemCfg.exe";
constexpr char kDevConfigPasswordVariable[] = "TOLVA_DEVCFG_PASSWORD";

} // namespace Wyn
