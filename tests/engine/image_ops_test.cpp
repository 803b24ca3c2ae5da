// Picture operations: flip, crop, scale.

#include <gtest/gtest.h>

#include "engine/image/Image.h"

namespace {

using engine::Image;
using engine::Pixel;

// Red is ten times x and green ten times y, so each pixel tells where it came from. This holds up
// to 26 pixels a side, beyond which the byte wraps.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, {uint8_t(x * 10), uint8_t(y * 10), 0, 255});
    return image;
}

TEST(ImageTest, FlipVerticalSwapsRows) {
    Image image = Gradient(3, 3);
    image.FlipVertical();
    // Green 20 marks row 2, now on top, while red 10 shows that the column did not change.
    EXPECT_EQ(image.GetPixel(1, 0), (Pixel{10, 20, 0, 255}));
    EXPECT_EQ(image.GetPixel(1, 1), (Pixel{10, 10, 0, 255}));
    EXPECT_EQ(image.GetPixel(1, 2), (Pixel{10, 0, 0, 255}));
}

TEST(ImageTest, CropKeepsOnlyThePartInsideThePicture) {
    Image image = Gradient(4, 4);
    Image inner = image.Cropped(1, 2, 2, 2);
    ASSERT_EQ(inner.width(), 2);
    ASSERT_EQ(inner.height(), 2);
    // The crop starts at (1, 2), so its pixel (1, 1) is (2, 3) of the source.
    EXPECT_EQ(inner.GetPixel(0, 0), image.GetPixel(1, 2));
    EXPECT_EQ(inner.GetPixel(1, 1), image.GetPixel(2, 3));

    // Columns -2 to 7 meet the picture in 0 to 3 and rows 3 to 12 only in row 3, which leaves 4 by
    // 1. An area wholly outside, or with a negative size, gives an empty image.
    Image clipped = image.Cropped(-2, 3, 10, 10);
    EXPECT_EQ(clipped.width(), 4);
    EXPECT_EQ(clipped.height(), 1);
    EXPECT_TRUE(image.Cropped(5, 5, 2, 2).empty());
    EXPECT_TRUE(image.Cropped(0, 0, -1, 2).empty());
}

TEST(ImageTest, ScaleNearestRepeatsAndBilinearBlends) {
    Image two(2, 1);
    two.SetPixel(0, 0, {0, 0, 0, 255});
    two.SetPixel(1, 0, {200, 100, 0, 255});

    Image nearest = two.Scaled(4, 2, engine::ScaleFilter::Nearest);
    ASSERT_EQ(nearest.width(), 4);
    // Each source pixel covers two columns and both rows of the result.
    EXPECT_EQ(nearest.GetPixel(1, 1), two.GetPixel(0, 0));
    EXPECT_EQ(nearest.GetPixel(2, 0), two.GetPixel(1, 0));

    Image blended = two.Scaled(4, 1, engine::ScaleFilter::Bilinear);
    EXPECT_EQ(blended.GetPixel(0, 0), two.GetPixel(0, 0));  // clamped at the edge
    // Samples are taken at pixel centres: (1 + 0.5) * 2 / 4 - 0.5 = 0.25, so a quarter of 200 and
    // of 100 gives 50 and 25.
    EXPECT_EQ(blended.GetPixel(1, 0), (Pixel{50, 25, 0, 255}));
    // The centre falls at 1.25, past the last source pixel, and is clamped to it.
    EXPECT_EQ(blended.GetPixel(3, 0), two.GetPixel(1, 0));

    Image down = Gradient(8, 8).Scaled(2, 2);
    EXPECT_EQ(down.width(), 2);
    EXPECT_TRUE(Gradient(2, 2).Scaled(0, 3).empty());
}

TEST(ImageTest, PixelsFromBuffersAreCheckedForSize) {
    // Four RGBA pixels need 16 bytes, so 15 are refused.
    EXPECT_FALSE(Image::FromRgba(2, 2, std::vector<uint8_t>(15)));
    auto rgb = Image::FromRgb(1, 1, {1, 2, 3});
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->GetPixel(0, 0), (Pixel{1, 2, 3, 255}));
    // Reading outside the picture gives a default Pixel, and in an empty image even (0, 0) is
    // outside.
    EXPECT_EQ(Image().GetPixel(0, 0), Pixel{});
}

}  // namespace
