/*
 * Checks file name matching with DOS wildcards by a table of names and patterns, and the separate
 * test for whether a text holds wildcards at all. As the table shows, a pattern with a dot is
 * compared in two parts, split at the last dot of both name and pattern, while a pattern without
 * one is held against the whole name.
 */
#include "host/wildcard_pattern.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* name;
    const char* pattern;
    bool matches;
};

// "*." asks for an empty extension, so README fits and a.txt does not. The last entry, a long run
// of a's, has to fail in reasonable time: trying out every split between the stars would take very
// long.
TEST(MatchesPattern, FollowsDosRulesWithoutRegardToCase) {
    const MatchCase cases[] = {
        {"beispiel.zak", "*.ZAK", true},
        {"BEISPIEL.ZAK", "*.zak", true},
        {"Beispiel.Zak", "BEISPIEL.ZAK", true},
        {"beispiel.zak", "*.FOR", false},
        {"x.zakk", "*.ZAK", false},
        {"x.zak.bak", "*.ZAK", false},
        {"beispiel.zak", "*.*", true},
        {"README", "*.*", true},
        {"README", "*.", true},
        {"a.txt", "*.", false},
        {"a.txt", "?.TXT", true},
        {"ab.txt", "?.txt", false},
        {"a.txt", "a?.txt", true},  // a trailing '?' may match nothing
        {"a.txt", "a.t??", true},
        {"abc.txt", "a?c.txt", true},
        {"ac.txt", "a?c.txt", false},  // inside a name '?' needs a character
        {"x.zak", "*.ZA", false},
        {"x.za", "*.ZA?", true},
        {"archive.tar.gz", "*.gz", true},
        {"archive.tar.gz", "archive.*", false},  // the name part is "archive.tar"
        {"archive.tar.gz", "archive*.*", true},
        {"notes", "no*", true},
        {"notes.txt", "no*", true},  // without a dot the pattern covers the whole name
        {"x", "*", true},
        {"x.y", "***", true},
        {"x.y", "*.*.*", false},  // the name part "x" holds no dot
        {"a.b.c", "*.*.*", true},
        {"x.y", "?", false},
        {"..", "*.*", true},
        {"..", "*.ZAK", false},
        {".profile", "*.*", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::matchesPattern(c.name, c.pattern), c.matches) << c.name << " against " << c.pattern;
}

TEST(HoldsWildcards, SeesQuestionMarkAndStar) {
    EXPECT_TRUE(host::holdsWildcards("*.ZAK"));
    EXPECT_TRUE(host::holdsWildcards("A?"));
    EXPECT_FALSE(host::holdsWildcards("C:\\TEXT\\"));
}

}  // namespace
