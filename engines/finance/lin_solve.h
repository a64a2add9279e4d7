#pragma once
// Dense linear-equation solver used by the financed-IDC routine.

#include <cstdint>

namespace ovix::finance {

// Solves A X = B in place: A is n x n and B holds nrhs right-hand sides, both
// stored column by column with leading dimension lda; the solution replaces B.
// Returns false, leaving B as it was, when the sizes are inconsistent
// (n < 1, n > lda, nrhs < 1) or A is singular or the solution is not finite.
bool LinSolve(const float* a, float* b, const int32_t& lda, const int32_t& n, const int32_t& nrhs);

}  // namespace ovix::finance
