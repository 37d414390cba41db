#pragma once

// Whether this build runs under AddressSanitizer (GCC says so with a macro, clang with a
// feature test). Such a build reserves terabytes of address space and keeps freed memory in
// quarantine, so address-space limits and memory figures do not apply to it.
#if defined(__SANITIZE_ADDRESS__)
#define MIDP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIDP_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef MIDP_ADDRESS_SANITIZER
#define MIDP_ADDRESS_SANITIZER 0
#endif
