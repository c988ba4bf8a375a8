#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"
#include "progression/PictureAlbumDefNode.h"
#include "progression/PictureAlbumTitle.h"

// An album: ten pages, each hidden under a grid of cover tiles revealed one piece at a time.
struct PictureAlbumDef {
    static constexpr int kNumPages = 10;

    std::string uniqueID;
    std::string folderName;
    PictureAlbumTitle coverImage;
    std::string threeDeePrefab;  // the 3D book template shown in the album list
    // Exactly kNumPages; the database refuses an album with any other count when it is read.
    std::vector<PictureAlbumDefNode> pages = std::vector<PictureAlbumDefNode>(kNumPages);
    RECORD(PictureAlbumDef, uniqueID, folderName, coverImage, threeDeePrefab, pages)

    const PictureAlbumDefNode& GetPage(int k) const;
    int GetNumPages() const { return kNumPages; }
    // Reveals of the pages before page k.
    int GetBaseRevealsForPageIndex(int k) const;
    int GetTotalRevealsNeededForPageIndex(int k) const;
    int GetTotalReveals() const;
    bool IsAlbumComplete(int progress) const { return progress >= GetTotalReveals(); }
    // The page on which the next reveal happens; the last page once it has begun.
    int GetHighestPageIndex(int progress) const;
    const std::string& GetTitleDisplayName() const { return coverImage.displayName; }
    const std::string& ToString() const { return folderName; }
};
