// The two kinds of array that a saved record may hold. A plain std::vector is saved as a list.
#pragma once

#include <stdexcept>
#include <vector>

namespace engine {

template <class T>
struct StoredArray : std::vector<T> {
  using std::vector<T>::vector;
};

template <class T>
class StoredGrid {
 public:
  StoredGrid() = default;
  StoredGrid(int rows, int columns)
      : rows(rows), columns(columns), cells(static_cast<size_t>(rows * columns)) {}

  int Rows() const { return rows; }
  int Columns() const { return columns; }
  bool Contains(int row, int column) const {
    return row >= 0 && row < rows && column >= 0 && column < columns;
  }
  T& At(int row, int column) { return cells[IndexOf(row, column)]; }
  const T& At(int row, int column) const { return cells[IndexOf(row, column)]; }

  // Row by row.
  auto begin() { return cells.begin(); }
  auto end() { return cells.end(); }
  auto begin() const { return cells.begin(); }
  auto end() const { return cells.end(); }

  bool operator==(const StoredGrid&) const = default;

 private:
  size_t IndexOf(int row, int column) const {
    if (!Contains(row, column)) throw std::out_of_range("A cell lies outside its grid");
    return static_cast<size_t>(row * columns + column);
  }

  int rows = 0;
  int columns = 0;
  std::vector<T> cells;
};

}  // namespace engine
