/*
 * Pins down the exact text the engine's JSON helpers write and what they accept when reading.
 * Writing is compared character by character, so spaces and member order are part of the contract,
 * and Parse reports failure through an empty result plus a reason in its error argument.
 * MemberText and ScalarText sit on top of parsed documents and give back optional text, empty when
 * there is nothing suitable.
 */
#include "engine/net/Json.h"

#include <gtest/gtest.h>

#include <string>

using engine::json::Json;
using engine::json::JsonLayout;

// The default layout puts a space after each comma and inside array brackets, but none after
// colons. An empty array therefore comes out as "[  ]" with both inner spaces, while an empty
// object is "{}". Members keep the order in which they were added.
TEST(Json, WriterLaysOutNestedObjectsAndArraysInMemberOrder) {
    Json document = Json::object();
    document["udid"] = "a1";
    document["gameMoney"] = "120";
    // Raw text is written as it stands, without quotes, so a number keeps its given spelling.
    document["ratio"] = engine::json::RawText("1.5");
    Json first = Json::object();
    first["key"] = "6";
    first["value"] = "2";
    Json second = Json::object();
    second["key"] = "4";
    second["value"] = "1";
    document["inventory"] = Json::array({first, second});
    document["usedGiftCode"] = Json::array({"A", "B"});
    document["count"] = 3;
    document["flag"] = true;
    document["nothing"] = nullptr;
    document["none"] = Json::object();
    document["empty"] = Json::array();

    EXPECT_EQ(engine::json::Write(document),
              R"({"udid":"a1", "gameMoney":"120", "ratio":1.5, )"
              R"("inventory":[ {"key":"6", "value":"2"}, {"key":"4", "value":"1"} ], )"
              R"("usedGiftCode":[ "A", "B" ], "count":3, "flag":true, "nothing":null, "none":{}, "empty":[  ]})");

    // The pieces are the object brackets, member separator, colon, array brackets and element
    // separator. Giving them without spaces yields the dense form.
    const JsonLayout compact{"{", "}", ",", ":", "[", "]", ","};
    EXPECT_EQ(engine::json::Write(Json::parse(R"({"a": [1, {"b": "c"}]})"), compact), R"({"a":[1,{"b":"c"}]})");
}

TEST(Json, QuotingEscapesSevenCharactersByNameAndOtherControlsByNumber) {
    // The last text starts with a zero byte, so its length is given explicitly; without it the
    // string would be empty.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"back\\slash \"quoted\"", R"("back\\slash \"quoted\"")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {"a/b ü 僵尸 \x7f", "\"a/b ü 僵尸 \x7f\""},
        {std::string("\0\x01\x1f\x0b", 4), R"("\u0000\u0001\u001f\u000b")"},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(engine::json::Quote(text), quoted);
        EXPECT_EQ(engine::json::Write(Json(text)), quoted);
    }
}

TEST(Json, ParsedDocumentWritesBackInItsOwnMemberOrder) {
    std::string error;
    const auto document = engine::json::Parse(R"(  {"z": 1, "a": {"y": "2", "b": [1, 2.5]}, "m": "x"}  )", error);
    ASSERT_TRUE(document.has_value()) << error;
    EXPECT_EQ(engine::json::Write(*document), R"({"z":1, "a":{"y":"2", "b":[ 1, 2.5 ]}, "m":"x"})");
}

// MemberText returns the member as JSON source, rewritten in the default layout, so a string still
// has its quotes. A missing member and a document that is not an object both give an empty result.
TEST(Json, MemberTextKeepsTheQuotesOfAString) {
    std::string error;
    const auto answer = engine::json::Parse(
        R"({"commonconfig": {"a": "1", "b": [2]}, "servertime": "2026/01/02 03:04:05", "eventconfig": 7})", error);
    ASSERT_TRUE(answer.has_value()) << error;
    EXPECT_EQ(engine::json::MemberText(*answer, "servertime"), "\"2026/01/02 03:04:05\"");
    EXPECT_EQ(engine::json::MemberText(*answer, "commonconfig"), R"({"a":"1", "b":[ 2 ]})");
    EXPECT_EQ(engine::json::MemberText(*answer, "eventconfig"), "7");
    EXPECT_EQ(engine::json::MemberText(*answer, "missing"), std::nullopt);
    EXPECT_EQ(engine::json::MemberText(Json::array({1}), "servertime"), std::nullopt);
}

// ScalarText drops the difference between "12" and 12, so callers need not care how the sender
// wrote a value.
TEST(Json, ScalarsReadTheSameQuotedOrBare) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"v": "12"})", R"({"v": 12})"},
        {R"({"v": "-7"})", R"({"v": -7})"},
        {R"({"v": "2.5"})", R"({"v": 2.5})"},
        {R"({"v": "true"})", R"({"v": true})"},
        {R"({"v": "false"})", R"({"v": false})"},
    };
    for (const auto& [quoted, bare] : cases) {
        SCOPED_TRACE(bare);
        const auto fromQuoted = engine::json::ScalarText(Json::parse(quoted)["v"]);
        ASSERT_TRUE(fromQuoted.has_value());
        EXPECT_EQ(engine::json::ScalarText(Json::parse(bare)["v"]), fromQuoted);
    }
    // The spelling survives: the text is not turned into a number and printed again.
    EXPECT_EQ(engine::json::ScalarText(engine::json::RawText("6.3E+17")), "6.3E+17");
    // Null, arrays and objects have no scalar text.
    for (const char* notScalar : {"null", "[1]", R"({"a": 1})"}) {
        EXPECT_EQ(engine::json::ScalarText(Json::parse(notScalar)), std::nullopt) << notScalar;
    }
}

TEST(Json, ParseRefusesBrokenAndTooDeepTextsWithAReason) {
    // One level more than allowed, with matching closing brackets, so depth is the only thing
    // wrong with it.
    const std::string tooDeep = std::string(engine::json::maxDepth + 1, '[') + std::string(engine::json::maxDepth + 1, ']');
    for (const std::string& text : {std::string("{"), std::string("[1,]"), std::string("{\"a\" 1}"), std::string(""), tooDeep}) {
        std::string error;
        EXPECT_EQ(engine::json::Parse(text, error), std::nullopt) << text;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // The same brackets inside a string are mere characters and must not count towards the depth.
    // The escaped quote after them checks that the string is not taken to end there.
    const std::string bracketsInText = "[\"" + tooDeep + "\\\"\"]";
    EXPECT_TRUE(engine::json::Parse(bracketsInText, error).has_value()) << error;
}
