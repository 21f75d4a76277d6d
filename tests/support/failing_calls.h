#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace lexipond {

// From now on the kernel answers each `call` of this thread, and of the threads that it starts,
// with `error`, as a file system or a disk that cannot do it would; every other call goes on as
// before. False if the kernel would not.
inline bool FailCallsOnThisThread(long call, int error) {
#if defined(__x86_64__)
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    const auto load = [](std::uint32_t offset) {
        return sock_filter{.code = BPF_LD | BPF_W | BPF_ABS, .jt = 0, .jf = 0, .k = offset};
    };
    const auto skipUnlessEqual = [](std::uint32_t value, std::uint8_t skip) {
        return sock_filter{.code = BPF_JMP | BPF_JEQ | BPF_K, .jt = 0, .jf = skip, .k = value};
    };
    const auto answer = [](std::uint32_t action) {
        return sock_filter{.code = BPF_RET | BPF_K, .jt = 0, .jf = 0, .k = action};
    };
    std::array<sock_filter, 6> filter{
        load(offsetof(seccomp_data, arch)),
        skipUnlessEqual(kArchitecture, 3),
        load(offsetof(seccomp_data, nr)),
        skipUnlessEqual(static_cast<std::uint32_t>(call), 1),
        answer(SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
        answer(SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = filter.size(), .filter = filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace lexipond
