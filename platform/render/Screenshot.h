#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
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
// False when the file cannot be written in full, with the reason in `error`; a partly written file is removed.
bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace Platform
