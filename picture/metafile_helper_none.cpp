/*
 * Gives no fallback helper, so only one found relative to the program runs.
 */
#include "metafile_helper_fallback.h"

const char* MetafileHelperFallback() {
    return "";
}
