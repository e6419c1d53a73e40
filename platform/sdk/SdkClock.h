#pragma once

namespace Platform {

// The device clock now, in seconds since 1970: the time stamps the outside services record.
double SdkWallSeconds();

}  // namespace Platform
