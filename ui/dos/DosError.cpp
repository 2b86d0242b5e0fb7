/*
 * Translates failures in two steps: a host errno becomes one of the DOS error codes, and a code
 * becomes a short English text. Calls of the file layer run the first step on errno after a host
 * call fails; the second gives the words for a message. Several errno values share one code, so
 * the host's own reason cannot be recovered from the result.
 */
#include "ui/dos/DosError.h"

#include <cerrno>

#include "ui/dos/detail/DosError.h"

namespace ui {

// The switch has no default, so a compiler can warn when a new enumerator lacks its text; a number
// outside the enum reaches the last return.
const char* DosErrorText(DosError error) {
  switch (error) {
    case DosError::None:
      return "No error";
    case DosError::InvalidFunction:
      return "Invalid function";
    case DosError::FileNotFound:
      return "File not found";
    case DosError::PathNotFound:
      return "Path not found";
    case DosError::TooManyOpenFiles:
      return "Too many open files";
    case DosError::AccessDenied:
      return "Access denied";
    case DosError::InvalidHandle:
      return "Invalid handle";
    case DosError::InsufficientMemory:
      return "Insufficient memory";
    case DosError::InvalidFormat:
      return "Invalid format";
    case DosError::InvalidAccess:
      return "Invalid access code";
    case DosError::InvalidDrive:
      return "Invalid drive";
    case DosError::RemoveCurrentDirectory:
      return "Attempt to remove current directory";
    case DosError::NotSameDevice:
      return "Not same device";
    case DosError::SeekError:
      return "Seek error";
    case DosError::WriteFault:
      return "Write fault";
    case DosError::ReadFault:
      return "Read fault";
    case DosError::GeneralFailure:
      return "General failure";
    case DosError::DiskFull:
      return "Disk full";
    case DosError::FileExists:
      return "File exists";
  }
  return "Unknown error";
}

DosError DosErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return DosError::None;
    case ENOENT:
      return DosError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return DosError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    // OpenResolved gets ELOOP when O_NOFOLLOW meets a link.
    case ELOOP:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
    case ENOTEMPTY:
    case EINVAL:
      return DosError::AccessDenied;
    case EMFILE:
    case ENFILE:
      return DosError::TooManyOpenFiles;
    case EBADF:
      return DosError::InvalidHandle;
    case ENOMEM:
      return DosError::InsufficientMemory;
    case EXDEV:
      return DosError::NotSameDevice;
    case EEXIST:
      return DosError::FileExists;
    case ENOEXEC:
      return DosError::InvalidFormat;
    case ENOSPC:
    case EDQUOT:
    // A write past the process's file size limit gives EFBIG once SIGXFSZ is ignored.
    case EFBIG:
      return DosError::DiskFull;
    default:  // EIO and whatever else the host reports
      return DosError::GeneralFailure;
  }
}

}  // namespace ui
