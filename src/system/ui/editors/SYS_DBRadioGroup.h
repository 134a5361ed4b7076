#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_FieldLink.h"

#include <QGroupBox>
#include <QList>

class QRadioButton;

// A coded column chosen by radio buttons, one per code in the column's order, in a
// titled box; a value that is no code checks no button. A click writes at once.
class TSYS_DBRadioGroup : public QGroupBox, public TSYS_DataEditor {
  Q_OBJECT
public:
  TSYS_DBRadioGroup(const QString& sCaption, const TSYS_ComboColumn& codes, QWidget* pParent = nullptr);

  // The index of the checked button; -1 when none is.
  int ItemIndex() const;
  const QList<QRadioButton*>& Buttons() const { return aButtons; }

  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override;
  void ApplyReadOnly(bool bReadOnly) override;

signals:
  // A button was clicked by the user, after its value was written.
  void Click();

private:
  const TSYS_ComboColumn& codes;
  QList<QRadioButton*> aButtons;
};
