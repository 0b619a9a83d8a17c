// A scrolling list with an empty container for each model, and cell views for the visible ones only.
#pragma once

#include "engine/ui/scroll_view.h"
#include "frame/prelude.h"

namespace brisvane {

template <class T>
class ListCell : public Component {
 public:
  virtual void SetData(const T& model) = 0;
};

template <class T>
class ListCellContainer : public Component {
 public:
  const Handle<T>& Element() const { return element; }

  // The old cell is hidden and moved to `shelf`.
  void SetElement(Handle<T> cell, Node& shelf) {
    if (cell == element) return;
    if (element) Place(*element, shelf, false);
    element = cell;
    if (element) Place(*element, GetNode(), true);
  }

 private:
  static void Place(T& cell, Node& parent, bool active) {
    cell.GetNode().SetParent(parent);
    cell.GetNode().SetPosition({0, 0});
    cell.SetActive(active);
  }

  Handle<T> element;
};

// Stands above a ScrollView named "List", whose content lays the containers out. Settings: "cell"
// (a template) and "dirType" (0 for a vertical list).
template <class TContainer, class TCell, class TSource>
class ListLeader : public Component {
 public:
  // With `isRefresh`, cells that stay in view are bound again.
  void LoadCells(bool isRefresh) {
    InitCellContainers();
    CalculateVisibleRowRange();
    AdjustCurrentCells(isRefresh);
  }

  void ScrollToCell(int index) {
    scrollRect->GetNode().Layout();
    scrollRect->JumpTo(CellHeight() * static_cast<float>(index - 1));
  }

 protected:
  // Fills `models`.
  virtual void GetModels() = 0;
  // From one row, or column, to the next.
  virtual float CellHeight() const = 0;
  virtual float CellWidth() const = 0;
  virtual int CellColumnCount() const = 0;

  void Configure(const Json& settings) override {
    dirType = settings["dirType"].AsInt();
    cellTemplate = settings["cell"].AsString();
  }

  void Created() override {
    scrollRect = Find<ScrollView>("List");
    scrollRect->changed.Add(this, [this] {
      CalculateVisibleRowRange();
      AdjustCurrentCells(false);
    });
    cellSize = ReadVec2(PrepareTemplate(cellTemplate)["size"], {0, 0});
    GetModels();
    LoadCells(false);
  }

  virtual void InitCellContainers() {
    while (cellContainers.size() > models.size()) {
      RecycleCell(static_cast<int>(cellContainers.size()) - 1);
      cellContainers.back()->GetNode().Destroy();
      cellContainers.pop_back();
    }
    while (cellContainers.size() < models.size()) {
      Node& row = scrollRect->GetContent().AddChild("Row");
      row.SetSize(cellSize);
      cellContainers.emplace_back(row.Add<TContainer>());
    }
  }

  virtual void ElementInit(TContainer& container, const TSource& model, int /*index*/) {
    container.Element()->SetData(model);
  }

  // With a spare row on each side.
  virtual void CalculateVisibleRowRange() {
    const Vec2 viewport = scrollRect->GetNode().Size();
    const float start = scrollRect->Offset();
    const float step = dirType == 0 ? CellHeight() : CellWidth();
    minRowIndex = static_cast<int>(start / step) - 1;
    maxRowIndex = static_cast<int>((start + (dirType == 0 ? viewport.y : viewport.x)) / step) + 1;
  }

  Handle<ScrollView> scrollRect;
  std::vector<TSource> models;
  Vec2 cellSize{0, 0};

 private:
  void AdjustCurrentCells(bool isRefresh) {
    const int first = std::max(0, minRowIndex * CellColumnCount());
    const int end = std::min(maxRowIndex * CellColumnCount(), static_cast<int>(cellContainers.size()));
    if (!isRefresh && first == minCellIndex && end == maxCellIndex) return;
    for (int index = minCellIndex; index < maxCellIndex; ++index) {
      if (index < first || index >= end) RecycleCell(index);
    }
    for (int index = first; index < end; ++index) {
      TContainer& container = *cellContainers[index];
      if (!container.Element()) container.SetElement(GetCellElement(), GetNode());
      ElementInit(container, models[index], index);
    }
    minCellIndex = first;
    maxCellIndex = end;
  }

  Handle<TCell> GetCellElement() {
    if (cellReusePool.empty()) return Instantiate<TCell>(cellTemplate, this);
    const Handle<TCell> cell = cellReusePool.back();
    cellReusePool.pop_back();
    return cell;
  }

  void RecycleCell(int index) {
    if (index >= std::ssize(cellContainers) || !cellContainers[index]->Element()) return;
    cellReusePool.push_back(cellContainers[index]->Element());
    cellContainers[index]->SetElement(nullptr, GetNode());
  }

  int dirType = 0;
  std::string cellTemplate;
  std::vector<Handle<TContainer>> cellContainers;
  std::vector<Handle<TCell>> cellReusePool;
  // Both ranges leave out their end.
  int minCellIndex = 0;
  int maxCellIndex = 0;
  int minRowIndex = 0;
  int maxRowIndex = 0;
};

}  // namespace brisvane
