// Library headers of the tests, compiled once for each test program.
#pragma once
#include "platform/Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
