#include "system_reason.h"

#include <cerrno>
#include <cstring>

namespace {

const char* Chinese(int error) {
    switch (error) {
    case EMFILE:
    case ENFILE:
        return reinterpret_cast<const char*>(u8"打开的文件太多");
    case ENAMETOOLONG:
        return reinterpret_cast<const char*>(u8"文件名太长");
    case EISDIR:
        return reinterpret_cast<const char*>(u8"它是一个文件夹");
    case ENOTDIR:
        return reinterpret_cast<const char*>(u8"路径中有一项不是文件夹");
    case ENOSPC:
        return reinterpret_cast<const char*>(u8"磁盘已满");
    case EDQUOT:
        return reinterpret_cast<const char*>(u8"超出磁盘配额");
    case EFBIG:
        return reinterpret_cast<const char*>(u8"文件太大");
    case EACCES:
    case EPERM:
        return reinterpret_cast<const char*>(u8"没有权限");
    case EROFS:
        return reinterpret_cast<const char*>(u8"文件系统是只读的");
    case ENOENT:
        return reinterpret_cast<const char*>(u8"文件或文件夹不存在");
    case ELOOP:
        return reinterpret_cast<const char*>(u8"符号链接太多或成环");
    case EEXIST:
        return reinterpret_cast<const char*>(u8"文件已存在");
    case ENOTEMPTY:
        return reinterpret_cast<const char*>(u8"文件夹不是空的");
    case EBUSY:
    case ETXTBSY:
        return reinterpret_cast<const char*>(u8"文件正被使用");
    case EXDEV:
        return reinterpret_cast<const char*>(u8"不能跨文件系统移动");
    case EIO:
        return reinterpret_cast<const char*>(u8"读写设备出错");
    case ENOMEM:
        return reinterpret_cast<const char*>(u8"内存不足");
    default:
        return reinterpret_cast<const char*>(u8"系统出错");
    }
}

} // namespace

std::string SystemText(int error) {
    std::string text = std::strerror(error);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
    return text;
}

std::string SystemReason(int error) {
    return std::string(Chinese(error)) + reinterpret_cast<const char*>(u8"（") + SystemText(error) +
           reinterpret_cast<const char*>(u8"）");
}
