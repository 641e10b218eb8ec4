#pragma once
// libjpeg's error handling for a caller that returns on a fault: the fault
// jumps back to the setjmp on jump, and its messages are dropped.
#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace Wyn {

struct JpegErrorExit {
    jpeg_error_mgr base;
    std::jmp_buf jump;

    // Sets info to report through this; setjmp(jump) is the caller's.
    void Attach(jpeg_decompress_struct& info)
    {
        info.err = jpeg_std_error(&base);
        base.error_exit = &OnError;
        base.emit_message = &OnMessage;
    }

private:
    static void OnError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrorExit*>(info->err)->jump, 1); }
    static void OnMessage(j_common_ptr, int) {}
};

} // namespace Wyn
