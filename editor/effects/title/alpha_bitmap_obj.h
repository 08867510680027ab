#pragma once

#include <filesystem>

#include "editor/effects/title/text_obj.h"

namespace vindral {

/// An image element of a title: `text` is the path of an image file, whose alpha gives the shape for edge and
/// shadow. While the file can't be loaded the element draws and renders nothing.
class CAlphaBitmapObj : public CTextObj {
public:
    static bool IsLoadableImage(const std::filesystem::path& path);
    /// The width in frame pixels of an image with square pixels. One of exactly the frame's size in frame
    /// pixels, 720 by its lines, is taken to have frame pixels already and is not scaled.
    static int ScaleWidthForFrame(int width, int height, TitleFormat format);
    /// Where in the element's block the picture goes. It fills the block, except that a full-size 16:9
    /// picture in a 4:3 frame is letterboxed: as wide as the frame, with clear bands above and below,
    /// so that it keeps its shape and shows whole.
    static Rect PictureInBlock(Size image, TitleFormat format);

    /// While on, the decoded file is kept between draws, as the title editor needs for dragging.
    void SetCaching(bool on);
    /// Makes the next draw read the file again.
    void ReleaseImage();

    /// Remembers the file's modification time, for `HasFileChanged`.
    void NoteFileTime();
    /// Whether the file exists and has another time than the one noted.
    bool HasFileChanged() const;

    std::unique_ptr<CTextObj> Clone() const override;
    bool IsImage() const override { return true; }
    std::optional<RasterElement> RenderElement(TitleFormat format, const Rect& kept) override;
    void Draw(QPainter& painter, TitleFormat format) override;
    void Measure(TitleFormat format) override;
    /// The image fitted into the sample.
    ArgbImage DrawSample(int width, int height, Rgb background) override;

private:
    static bool IsLetterboxed(Size image, TitleFormat format);
    std::shared_ptr<const ArgbImage> Image();
    std::shared_ptr<const ArgbImage> ImageInBox(TitleFormat format);

    bool m_caching = false;
    std::shared_ptr<const ArgbImage> m_cachedImage;
    std::string m_cachedPath;
    std::optional<std::int64_t> m_notedFileTime;
};

}  // namespace vindral
