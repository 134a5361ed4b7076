/*
 * Builds one radio button per code and ties the checked one to the field. The buttons and
 * codes.aItems run in the same order, so one index serves both when showing and storing. A click
 * settles the buttons before it starts the change, since StoreField reads the code from the
 * checked button.
 */
#include "system/ui/editors/SYS_DBRadioGroup.h"

#include "system/data/datasets/SYS_Field.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TSYS_DBRadioGroup::TSYS_DBRadioGroup(const QString& sCaption, const TSYS_ComboColumn& codes, QWidget* pParent)
    : QGroupBox(sCaption, pParent), TSYS_DataEditor(this), codes(codes) {
  auto* pLayout = new QVBoxLayout(this);
  // Buttons of no group, so that the editor can show "no code" with none checked.
  auto* pGroup = new QButtonGroup(this);
  pGroup->setExclusive(false);
  for (const TSYS_ComboItem& item : codes.aItems) {
    auto* pButton = new QRadioButton(item.sText, this);
    pButton->setAutoExclusive(false);
    pGroup->addButton(pButton);
    pLayout->addWidget(pButton);
    aButtons << pButton;
    connect(pButton, &QRadioButton::clicked, this, [this, pButton] {
      // Without exclusivity a click on the checked button unchecks it; this checks it again and
      // clears the others.
      for (QRadioButton* p : aButtons)
        p->setChecked(p == pButton);
      if (link.BeginChange() && link.Leave())
        emit Click();
    });
  }
  // Comes after the loop because ShowField sets the buttons made there.
  link.Refresh();
}

int TSYS_DBRadioGroup::ItemIndex() const {
  for (int i = 0; i < aButtons.size(); ++i)
    if (aButtons[i]->isChecked())
      return i;
  return -1;
}

void TSYS_DBRadioGroup::ShowField(const TSYS_Field* pField, bool) {
  // Null and blank values both end up empty here and check no button, even if a code is itself
  // empty.
  const QString sValue = pField && !pField->IsNull() ? pField->AsString().trimmed() : QString();
  for (int i = 0; i < aButtons.size(); ++i)
    aButtons[i]->setChecked(!sValue.isEmpty() && codes.aItems[i].vValue.toString() == sValue);
}

void TSYS_DBRadioGroup::StoreField(TSYS_Field& field) {
  const int n = ItemIndex();
  if (n < 0)
    field.Clear();
  else
    field.SetValue(codes.aItems[n].vValue);
}

void TSYS_DBRadioGroup::ApplyReadOnly(bool bReadOnly) {
  for (QRadioButton* p : aButtons)
    p->setAttribute(Qt::WA_TransparentForMouseEvents, bReadOnly);
}
