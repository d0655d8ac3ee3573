// The validation host of a page or a settings dialog: its validated edits
// (floating, integer and name edits) with the range each is judged against,
// the order in which the command button's tool tip names the first unusable
// one, and a callback when any edit's validity changes. Owned by value by the
// window whose edits it judges; the edits are told their host directly.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "validated_edits.h"

namespace pages {

enum class EditKind { Floating, Integer, Name };

class EditTable : public shell::ValidationHost {
 public:
  // Creates the edit of the given kind under parent with its control id and
  // takes it into the table.
  // gates: the edit takes part in AllUsable (the command button); an edit
  // that does not is still judged and coloured.
  shell::CValidatedEdit* Create(EditKind kind, QWidget* parent, int id, const shell::EditRange& range,
                                bool gates = true);
  // Takes an edit made elsewhere into the table.
  void Add(shell::CValidatedEdit* edit, const shell::EditRange& range, bool gates = true);

  // ---- shell::ValidationHost ----
  int CheckValue(shell::CValidatedEdit* edit) override;
  void ValidityChanged(shell::CValidatedEdit* edit, int validAndAccepted) override;

  // Every gating edit valid and accepted (tool-tip order or not).
  bool AllUsable() const;
  // The validity text ids are judged in this order of control ids; ids not in
  // the table are passed over.
  void SetToolTipOrder(std::vector<int> ids) { order_ = std::move(ids); }
  // Validity text id of the first unusable edit in tool-tip order, or 203.
  // An edit that its host refuses for a reason of its own (its range passes)
  // is unusable all the same; its id then reads 203 and the host words the
  // reason.
  int ToolTipId() const;
  // Control id of that edit, or 0 when every edit in the order is usable.
  int ToolTipEditId() const;
  QString ToolTip() const;
  // The control ids of the edits in the table, in the order they were added.
  std::vector<int> Ids() const;

  shell::CValidatedEdit* Edit(int id) const;
  const shell::EditRange* Range(int id) const;
  // A new range for the edit of control id (a least value that follows the
  // unit system, say); the edit is judged again. Nothing for an id not in
  // the table.
  void SetRange(int id, const shell::EditRange& range);

  // Called after any validity change and any text change of a listed edit:
  // the owner re-evaluates its command button.
  std::function<void()> changed;

 private:
  struct Entry {
    shell::CValidatedEdit* edit;
    shell::EditRange range;
    bool gates;
    int id;  // the edit's control id, read once: ids are fixed at creation
  };
  const Entry* Find(const shell::CValidatedEdit* edit) const;
  const Entry* Find(int id) const;
  std::vector<Entry> entries_;
  std::vector<int> order_;
};

}  // namespace pages
