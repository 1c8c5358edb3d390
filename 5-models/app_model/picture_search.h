#pragma once

#include <string>
#include <vector>

// The picture files a picture path stands for. A path that ends in one of
// the picture extensions (".BMP", ".RLE", ".DIB", ".GIF", ".JPG", ".WMF",
// ".EMF", ".ICO", ".PNG", in any case) is that file alone; any other path stands for
// the path with each extension appended, in that order. Names keep their
// case; an extension is tried as written in upper case, then in lower case,
// since file names here tell the cases apart.
std::vector<std::string> PictureCandidates(const std::string& path);
// Whether the file name ends in a Windows metafile extension (".WMF",
// ".EMF"); only a Windows metafile's content is drawn.
bool IsMetafileName(const std::string& path);
