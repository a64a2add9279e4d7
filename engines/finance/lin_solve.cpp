#include "finance/lin_solve.h"

#include <Eigen/Dense>

namespace ovix::finance {

bool LinSolve(const float* a, float* b, const int32_t& lda, const int32_t& n, const int32_t& nrhs) {
    if (a == nullptr || b == nullptr || n < 1 || lda < n || nrhs < 1) return false;
    using Matrix = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor>;
    using Stride = Eigen::OuterStride<>;
    const Eigen::Map<const Matrix, 0, Stride> A(a, n, n, Stride(lda));
    Eigen::Map<Matrix, 0, Stride> B(b, n, nrhs, Stride(lda));

    const Eigen::PartialPivLU<Matrix> lu(A);
    // Partial pivoting puts the largest remaining entry on the diagonal, so a
    // zero pivot means the matrix is singular.
    if ((lu.matrixLU().diagonal().array() == 0.0f).any()) return false;
    const Matrix x = lu.solve(Matrix(B));
    if (!x.allFinite()) return false;
    B = x;
    return true;
}

}  // namespace ovix::finance
