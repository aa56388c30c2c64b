/*
 * Checks that the XML loader returns a document readable by element name, and that a mismatched
 * tag yields nullopt with an error naming the offset.
 */
#include "engine/net/Xml.h"

#include <gtest/gtest.h>

TEST(Xml, LoadsADocumentOrSaysWhereItBroke) {
    std::string error;
    const auto build = engine::xml::LoadDocument(
        "<store><ID>1</ID><build_version>123</build_version></store>", error);
    ASSERT_TRUE(build.has_value()) << error;
    EXPECT_STREQ(build->child("store").child_value("build_version"), "123");

    EXPECT_EQ(engine::xml::LoadDocument("<store><ID>1</store>", error), std::nullopt);
    EXPECT_NE(error.find("offset"), std::string::npos) << error;
}
