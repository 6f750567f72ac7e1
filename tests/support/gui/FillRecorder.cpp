/*
 * Draws into a transparent software image through a renderer subclass that notes each fill before
 * passing it on to the software renderer. The renderer tracks the current fill and any pending
 * image-alpha clip. It saves and restores both alongside the base renderer's state stack, so a
 * restoreState undoes a fill or clip set after the matching saveState. Rectangle, path, glyph and
 * image operations each append one Fill; a rectangle filled under an image clip is noted as that
 * image instead.
 */
#include "support/gui/FillRecorder.h"

#include <optional>

namespace FillRecorder
{
namespace
{
class RecordingRenderer : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    RecordingRenderer (const juce::Image& image, std::vector<Fill>& out)
        : juce::LowLevelGraphicsSoftwareRenderer (image), fills (out)
    {
    }

    void saveState() override
    {
        // These pushes mirror the base state stack one to one, so the current fill and clip come
        // back with each restoreState.
        saved.push_back (current);
        savedImageClips.push_back (imageClip);
        LowLevelGraphicsSoftwareRenderer::saveState();
    }

    void restoreState() override
    {
        // The guard leaves the recorded fill and clip unchanged on an unmatched restoreState,
        // while the base call still runs.
        if (! saved.empty())
        {
            current = saved.back();
            saved.pop_back();
            imageClip = savedImageClips.back();
            savedImageClips.pop_back();
        }

        LowLevelGraphicsSoftwareRenderer::restoreState();
    }

    void setFill (const juce::FillType& f) override
    {
        current = f;
        LowLevelGraphicsSoftwareRenderer::setFill (f);
    }

    // Graphics draws an image through the current fill (a drop shadow, say)
    // as an alpha clip filled by a rectangle: noted as one image fill.
    void clipToImageAlpha (const juce::Image& image, const juce::AffineTransform& t) override
    {
        // Kept until the state is restored: any rectangle filled while it is set is recorded as
        // this image with these transformed bounds.
        imageClip = { image, image.getBounds().toFloat().transformedBy (t) };
        LowLevelGraphicsSoftwareRenderer::clipToImageAlpha (image, t);
    }

    void fillRect (const juce::Rectangle<int>& r, bool replace) override
    {
        note (Fill::Kind::rectangle, r.toFloat());
        LowLevelGraphicsSoftwareRenderer::fillRect (r, replace);
    }

    void fillRect (const juce::Rectangle<float>& r) override
    {
        note (Fill::Kind::rectangle, r);
        LowLevelGraphicsSoftwareRenderer::fillRect (r);
    }

    void fillRectList (const juce::RectangleList<float>& list) override
    {
        // A rectangle list is recorded as a single rectangle fill with the list's overall bounds.
        note (Fill::Kind::rectangle, list.getBounds());
        LowLevelGraphicsSoftwareRenderer::fillRectList (list);
    }

    void fillPath (const juce::Path& path, const juce::AffineTransform& t) override
    {
        // The bounds are the path's box after the transform, not the pixels it actually covers.
        note (Fill::Kind::path, path.getBoundsTransformed (t));
        LowLevelGraphicsSoftwareRenderer::fillPath (path, t);
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
    {
        // A drawn image records the image itself together with the fill current at that moment.
        fills.push_back ({ Fill::Kind::image, current, image.getBounds().toFloat().transformedBy (t), image });
        LowLevelGraphicsSoftwareRenderer::drawImage (image, t);
    }

    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        // Glyphs are recorded with empty bounds.
        note (Fill::Kind::glyph, {});
        LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);
    }

private:
    void note (Fill::Kind kind, juce::Rectangle<float> bounds)
    {
        // Only rectangle fills turn into image fills; paths and glyphs drawn under an image clip
        // keep their own kind.
        if (imageClip.has_value() && kind == Fill::Kind::rectangle)
            fills.push_back ({ Fill::Kind::image, current, imageClip->bounds, imageClip->image });
        else
            fills.push_back ({ kind, current, bounds, {} });
    }

    std::vector<Fill>& fills;
    juce::FillType current;
    struct ImageClip
    {
        juce::Image image;
        juce::Rectangle<float> bounds;
    };

    std::optional<ImageClip> imageClip;
    std::vector<juce::FillType> saved;
    std::vector<std::optional<ImageClip>> savedImageClips;
};
} // namespace

Recording call (int w, int h, const std::function<void (juce::Graphics&)>& draw)
{
    Recording rec;
    // Sizes below 1 become 1, so the image is always valid; it starts cleared to transparent.
    rec.image = juce::Image (juce::Image::ARGB, juce::jmax (1, w), juce::jmax (1, h), true, juce::SoftwareImageType());
    {
        RecordingRenderer renderer (rec.image, rec.fills);
        juce::Graphics g (renderer);
        // The renderer and Graphics live in this inner scope, so drawing is finished before the
        // recording is returned.
        draw (g);
    }
    return rec;
}
} // namespace FillRecorder
