/*
 * Keeps each picture as a PNG file whose name is computed from its address. ToCache and GetTexture
 * both go through CachePath, so the same address leads to the same file and no separate index is
 * needed.
 */
#include "toolkit/io/TextureCacher.h"

#include "platform/core/Log.h"
#include "toolkit/images/ImageHelper.h"
#include "toolkit/images/PictureCodec.h"
#include "toolkit/io/AppFolders.h"
#include "toolkit/io/SecurityHelper.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string TextureCacher::CachePath(const std::string& url) {
    return AppFolders::TemporaryCachePath() + "/" + SecurityHelper::Md5Sum(url) + ".png";
}

std::optional<Texture2D> TextureCacher::GetTexture(const std::string& url) {
    return ImageHelper::LoadTextureFromAnywhere(CachePath(url));
}

bool TextureCacher::ToCache(const std::string& url, const Texture2D& tex) {
    const std::string path = CachePath(url);
    std::error_code error;
    // The error codes here and at the removal are not looked at; success is judged by the write
    // below.
    fs::create_directories(fs::path(path).parent_path(), error);
    fs::remove(path, error);
    const std::vector<std::uint8_t> png = EncodeToPNG(tex);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Flushing pushes out the buffered bytes before the result is judged; a stream that failed to
    // open or write also tests false here.
    if (png.empty() || !out.flush()) {
        wb::log::Error("TextureCacher: cannot write {0}", path);
        return false;
    }
    return true;
}
