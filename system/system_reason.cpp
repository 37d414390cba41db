/*
 * Turns an errno value into a message line. Sentence maps groups of errno values to a sentence
 * under the SystemReason context, with a catch-all for the rest. SystemText takes strerror's words
 * and strips trailing blanks, line breaks and full stops. SystemReason translates the sentence
 * through Tr and puts it and the system text into a translated pattern.
 */
#include "system_reason.h"

#include "translation.h"

#include <cerrno>
#include <cstring>

namespace {

// The program's own sentence for the error, as marked for translation.
const char* Sentence(int error) {
    // EMFILE and ENFILE, EACCES and EPERM, and EBUSY and ETXTBSY each share a sentence; an error
    // not listed here gets the default one.
    switch (error) {
    case EMFILE:
    case ENFILE:
        return MIDP_TR_NOOP("SystemReason", "打开的文件太多");
    case ENAMETOOLONG:
        return MIDP_TR_NOOP("SystemReason", "文件名太长");
    case EISDIR:
        return MIDP_TR_NOOP("SystemReason", "它是一个文件夹");
    case ENOTDIR:
        return MIDP_TR_NOOP("SystemReason", "路径中有一项不是文件夹");
    case ENOSPC:
        return MIDP_TR_NOOP("SystemReason", "磁盘已满");
    case EDQUOT:
        return MIDP_TR_NOOP("SystemReason", "超出磁盘配额");
    case EFBIG:
        return MIDP_TR_NOOP("SystemReason", "文件太大");
    case EACCES:
    case EPERM:
        return MIDP_TR_NOOP("SystemReason", "没有权限");
    case EROFS:
        return MIDP_TR_NOOP("SystemReason", "文件系统是只读的");
    case ENOENT:
        return MIDP_TR_NOOP("SystemReason", "文件或文件夹不存在");
    case ELOOP:
        return MIDP_TR_NOOP("SystemReason", "符号链接太多或成环");
    case EEXIST:
        return MIDP_TR_NOOP("SystemReason", "文件已存在");
    case ENOTEMPTY:
        return MIDP_TR_NOOP("SystemReason", "文件夹不是空的");
    case EBUSY:
    case ETXTBSY:
        return MIDP_TR_NOOP("SystemReason", "文件正被使用");
    case EXDEV:
        return MIDP_TR_NOOP("SystemReason", "不能跨文件系统移动");
    case EIO:
        return MIDP_TR_NOOP("SystemReason", "读写设备出错");
    case ENOMEM:
        return MIDP_TR_NOOP("SystemReason", "内存不足");
    default:
        return MIDP_TR_NOOP("SystemReason", "系统出错");
    }
}

} // namespace

std::string SystemText(int error) {
    std::string text = std::strerror(error);
    // Trims repeatedly, so a text ending in ". \n" loses all three characters; an empty text stops
    // the loop.
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
    return text;
}

std::string SystemReason(int error) {
    return FormatText(Tr("SystemReason", "%1（%2）"),
                      {Tr("SystemReason", Sentence(error)), SystemText(error)});
}
