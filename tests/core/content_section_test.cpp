/*
 * Checks how ContentSection reads nested JSON into plain values and how it words its errors.
 * readShelf drives one reader over a section, a list and a final check for unknown fields, all
 * reporting into one error string that stays empty on success. The missing-field mode decides
 * whether an absent field is an error or leaves the caller's value as it was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/content_section.hpp"

namespace leap {
namespace {

struct Shelf {
    float height = 0.0f;
    std::vector<int> slots;
};

/// Reads {"shelf": {"height": n, "slots": [...]}, "labels": [{"text": s}, ...]}.
std::string readShelf(const char* text, MissingFields missing, Shelf& shelf,
                      std::vector<std::string>& labels) {
    const nlohmann::json root = nlohmann::json::parse(text);
    // Every nested section reports through this one string, so an error inside the shelf also
    // stops the labels from being read.
    std::string error;
    ContentSection file(root, "", error, missing);
    file.section("shelf", [&shelf](ContentSection& section) {
        section.number("height", shelf.height, 0.0f, 10.0f);
        section.wholeNumbers("slots", shelf.slots, 0, 9, 4);
    });
    file.list("labels", labels, 3,
              [](ContentSection& entry, std::string& label) { entry.address("text", label); });
    // Comes last, after the known fields have been asked for, so that they are not taken for
    // unknown ones.
    file.rejectUnknown();
    return error;
}

struct LeftOutCase {
    const char* name;
    const char* text;
    const char* error;
};

// Also supplies the test name through PrintToStringParamName, so only the name is written and not
// the JSON.
void PrintTo(const LeftOutCase& c, std::ostream* out) {
    *out << c.name;
}

class RequiredContent : public ::testing::TestWithParam<LeftOutCase> {};

// Errors give the full path to the field, with a dot for nesting and a list index from 0: the
// second label without text is labels[1].text.
TEST_P(RequiredContent, NamesTheFieldLeftOut) {
    Shelf shelf;
    std::vector<std::string> labels;
    EXPECT_EQ(readShelf(GetParam().text, MissingFields::Refuse, shelf, labels), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RequiredContent,
    ::testing::Values(
        LeftOutCase{"Section", R"({"labels": [{"text": "https://a.example"}]})",
                    "content: shelf is missing"},
        LeftOutCase{"NestedField",
                    R"({"shelf": {"slots": [1]}, "labels": [{"text": "https://a.example"}]})",
                    "content: shelf.height is missing"},
        LeftOutCase{
            "FieldOfAListEntry",
            R"({"shelf": {"height": 1, "slots": [1]}, "labels": [{"text": "https://a.example"}, {}]})",
            "content: labels[1].text is missing"},
        LeftOutCase{
            "Nothing",
            R"({"shelf": {"height": 1, "slots": [1]}, "labels": [{"text": "https://a.example"}]})",
            ""}),
    ::testing::PrintToStringParamName());

TEST(ContentSection, FieldsLeftOutKeepTheirValuesAndABadReadStopsTheReadsAfterIt) {
    Shelf shelf{2.5f, {7, 8}};
    std::vector<std::string> labels{"https://kept.example"};
    EXPECT_EQ(readShelf(R"({"shelf": {"slots": [3]}})", MissingFields::Keep, shelf, labels), "");
    EXPECT_EQ(shelf.height, 2.5f);
    // A field that is present replaces the old list and does not add to it: {7, 8} becomes {3}.
    EXPECT_EQ(shelf.slots, std::vector<int>{3});
    EXPECT_EQ(labels, std::vector<std::string>{"https://kept.example"});

    EXPECT_EQ(readShelf(R"({"shelf": {"height": 11}, "labels": [{"text": "https://b.example"}]})",
                        MissingFields::Keep, shelf, labels),
              "content: shelf.height must be from 0 to 10");
    // The new label is valid, but height 11 was refused before it, so the old label stays.
    EXPECT_EQ(labels, std::vector<std::string>{"https://kept.example"});
}

}  // namespace
}  // namespace leap
