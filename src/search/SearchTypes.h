#pragma once

// Whether a search dialog shows its search panel.
enum pgStyle { pgSingle, pgWordSearch };

// Comparisons offered by the operator lists of the search dialogs.
enum class SearchOperator { Contains, StartsWith, EndsWith, Equal, Less, LessOrEqual, Greater, GreaterOrEqual, NotEqual };

// How the typed word and the column are compared: both upper-cased, both lower-cased, or as typed.
enum class SearchCase { Upper, Lower, Identical };
