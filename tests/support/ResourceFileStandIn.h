// A test's own resource file in place of the program's, with the pictures
// and texts fetched from the real one released before and after.
#pragma once

#include "ui/ProjectResources.h"
#include "ui/ResourceFile.h"

#include <gtest/gtest.h>

template <class File>
class WithResourceFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProjectResources::ReleaseAll();
        ResourceFile::setForTesting(&file);
    }
    void TearDown() override
    {
        ResourceFile::setForTesting(nullptr);
        ProjectResources::ReleaseAll();
    }
    File file;
};
