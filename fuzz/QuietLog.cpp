// Each input that a reader refuses is logged; on the console that would cost more than the reading itself.
#include "platform/util/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetConsole(false);
    return 0;
}
