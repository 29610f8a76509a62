/*
 * A link passes by its lower-case scheme, its length and its bytes; UTF-8 bytes above 0x7f are
 * accepted.
 */
#include "services/gate/SystemBrowser.h"

#include <cstring>

bool SystemBrowser::IsWebLink(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.size() <= std::strlen("https://"))
        return false;
    for (const unsigned char c : url)
        if (c <= ' ' || c == 0x7f)
            return false;
    return true;
}
