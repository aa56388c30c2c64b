#pragma once
// The check behind "holdout --check-config": loads every table and reports each.

#include <ostream>

namespace holdout {

// Prints "<slot> rows=<n> loaded" or "<slot> failed: <error>" for every table the registry
// loads, in load order; 0 when all loaded, 1 otherwise. A table the game cannot play without
// (missions, battles, positions, zombies, weapons, upgrades, texts) fails when it has no rows.
int CheckConfig(std::ostream& out);

}  // namespace holdout
