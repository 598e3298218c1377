/*
 * Runs a table of keyword and search pairs through CardFilterKeyword: first whether the keyword
 * applies to the search, then, where it does, what text remains once the keyword is taken out.
 */
#include "collection/browser/CardCollectionLayout.h"
#include "data/cards/Card.h"

using namespace Kestrom;

namespace {

struct Word : CardFilterKeyword {
    // The keyword is a member of the base, which a derived constructor cannot name in its
    // initialiser list, so it is set in the body.
    explicit Word(QString parKeyword) { keyword = std::move(parKeyword); }
    bool IsCardMatching(const Card&) const override { return true; }
};

TEST(CollectionSearch, AKeywordCountsOnlyAsAWholeWordAndStandsForItselfLiterally) {
    const struct {
        QString keyword, search;
        bool applies;
        QString rest;
    } CASES[]{
        {"Rare", "rare fox", true, "fox"},
        {"Rare", "RARE fox rare", true, "fox"},
        {"Rare", "rarest", false, ""},
        {"Epic", "", false, ""},
        // A language may put anything in its word: a dot is a dot, and brackets do not break the search.
        {"st.r", "stir", false, ""},
        {"st.r", "st.r wolf", true, "wolf"},
        {"c(a", "c(a wolf", true, "wolf"},
        {"", "anything", false, ""},
    };
    for (const auto& locCase : CASES) {
        const Word locWord(locCase.keyword);
        EXPECT_EQ(locWord.AppliesTo(locCase.search), locCase.applies)
            << locCase.keyword.toStdString() << " in " << locCase.search.toStdString();
        if (locCase.applies) {
            // Every occurrence goes, in either case, with the spaces around it: "RARE fox rare"
            // leaves "fox".
            EXPECT_EQ(locWord.RemovedFrom(locCase.search), locCase.rest);
        }
    }
}

} // namespace
