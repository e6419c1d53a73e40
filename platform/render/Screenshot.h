#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Platform {

// An RGBA8 picture, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Reads back what has been drawn to the current framebuffer; empty without a context.
Image CaptureFramebuffer(int width, int height);
// False (logged) when the file cannot be written.
bool SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace Platform
