#pragma once
// The outline of the scope's mask, computed once when the first course starts.

// The scope mask: 40 points (x, y, z), filled by initscope.
extern double scopeVertices[120];

// Computes the scope mask's outline once.
void initscope();
