/*
 * Turns a Winsock error number into a short English text for messages, copied into a buffer that
 * belongs to the calling thread.
 */
#include "core/channels/socket_error_text.h"

#include "core/util/text_copy.h"

namespace skx {
namespace {

const char* TextOf(int code) {
  switch (code) {
    // These are Winsock's own numbers, not errno values: a refused connection is 10061 here but
    // 111 in Linux's errno.
    case 10035:
      return "Block Time out";
    case 10038:
      return "Socket operation on nonsocket";
    case 10048:
      return "Address already in use";
    case 10049:
      return "Can't assign requested address";
    case 10050:
      return "Network is down";
    case 10051:
      return "Network is unreachable";
    case 10052:
      return "Net dropped connection or reset";
    case 10053:
      return "Software caused connection abort";
    case 10054:
      return "Connection reset by peer";
    case 10055:
      return "No buffer space available";
    case 10056:
      return "Socket is already connected";
    case 10057:
      return "Socket is not connected";
    case 10058:
      return "Cannot send after socket shutdown";
    case 10060:
      return "Connection timed out";
    case 10061:
      return "Connection refused";
    case 10064:
      return "Host is down";
    case 10065:
      return "No route to host";
    case 10091:
      return "Network subsystem is unavailable.";
    case 11001:
      return "Host not found";
    // An unlisted number, 10004 for example, gives an empty text and not null.
    default:
      return "";
  }
}

// The next call on the same thread overwrites the text, and the buffer ends with its thread, so a
// caller that needs the text longer must copy it.
thread_local char ErrorText[256];

}  // namespace

const char* WinsockErrorText(int code) {
  // One buffer per thread: worker threads log socket errors too.
  return CopyText(ErrorText, TextOf(code));
}

}  // namespace skx
