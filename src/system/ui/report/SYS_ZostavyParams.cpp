/*
 * Turns the controls of a report dialog into text rows and back, matching them by form name and
 * object name. KindOf sorts each widget under PanelClient into a kind, and SavedValue and
 * RestoreValue both switch on that kind, so a change to the text one writes must be matched in the
 * other. Bound editors go mostly through their field, plain ones through the widget itself.
 * Because the object name is the key, renaming a control cuts it off from the row saved for it.
 */
#include "system/ui/report/SYS_ZostavyParams.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/report/REP_ParamForm.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QAbstractSpinBox>
#include <QHash>
#include <QRadioButton>
#include <optional>

namespace {

enum class TKind { None, Edit, Check, Calc, Date, Rich };

// Decides how a widget is saved; None leaves it out of both saving and restoring. The order of the
// tests matters: the special editors are tried before QLineEdit, because one derived from
// QLineEdit would also match there and be stored as plain text.
TKind KindOf(const QWidget* w, const QWidget* pForm) {
  if (w->objectName().isEmpty())
    return TKind::None;
  // The inner editors of spin and combo boxes are no controls of their own.
  for (const QWidget* p = w->parentWidget(); p && p != pForm; p = p->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
      return TKind::None;
  if (qobject_cast<const TSYS_ButtonEdit*>(w))
    return TKind::None;
  if (qobject_cast<const TSYS_DBCalcEdit*>(w))
    return TKind::Calc;
  if (qobject_cast<const TSYS_DBDateEdit*>(w))
    return TKind::Date;
  if (qobject_cast<const QLineEdit*>(w))
    return TKind::Edit;
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
    return TKind::Check;
  if (qobject_cast<const QTextEdit*>(w))
    return TKind::Rich;
  return TKind::None;
}

// The field a data-aware editor shows; null for a plain control.
TSYS_Field* BoundField(QWidget* w) {
  auto* pEditor = dynamic_cast<TSYS_DataEditor*>(w);
  return pEditor ? pEditor->Link().Field() : nullptr;
}

// The decimals of an amount's display format ("#,##0.00": 2); 2 without one.
int Decimals(const TSYS_Field& field) {
  const qsizetype n = field.DisplayFormat.lastIndexOf(u'.');
  // A format without a point means whole numbers: "#,##0" gives 0, while an empty format gives the
  // default of 2.
  if (n < 0)
    return field.DisplayFormat.isEmpty() ? 2 : 0;
  int nDecimals = 0;
  // Counting stops at the first character that is no digit place, so a trailing unit does not
  // count: "0.00 km" gives 2.
  for (qsizetype i = n + 1; i < field.DisplayFormat.size() && (field.DisplayFormat[i] == u'0' || field.DisplayFormat[i] == u'#'); ++i)
    ++nDecimals;
  return nDecimals;
}

// The saved text of a control; none when the control saves no row.
std::optional<QString> SavedValue(QWidget* w, TKind nKind) {
  TSYS_Field* pField = BoundField(w);
  switch (nKind) {
  case TKind::Edit:
    return pField ? pField->AsString() : static_cast<QLineEdit*>(w)->text();
  case TKind::Check:
    // Read from the button even when it is bound, so the row holds "1" or "0"; RestoreValue
    // translates that to "A" or "N" for a bound field.
    return static_cast<QAbstractButton*>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  case TKind::Calc:
    // A null amount saves no row, unlike zero, which is saved as a value of its own.
    if (!pField || pField->IsNull())
      return std::nullopt;
    return CurrToStrDot(pField->AsCurrency(), Decimals(*pField));
  case TKind::Date:
    if (!pField || !pField->AsDate().isValid())
      return std::nullopt;
    return pField->AsDate().toString(QStringLiteral("yyyyMMdd"));
  case TKind::Rich:
    return pField ? pField->AsString() : static_cast<QTextEdit*>(w)->toHtml();
  case TKind::None:
    break;
  }
  return std::nullopt;
}

// Puts a saved text into a control; false when it does not fit the control.
bool RestoreValue(QWidget* w, TKind nKind, const QString& sValue) {
  TSYS_Field* pField = BoundField(w);
  switch (nKind) {
  case TKind::Edit:
    pField ? pField->SetAsString(sValue) : static_cast<QLineEdit*>(w)->setText(sValue);
    return true;
  case TKind::Check:
    // Text other than "1" or "0" is refused before the control is touched.
    if (sValue != QLatin1String("1") && sValue != QLatin1String("0"))
      return false;
    if (pField)
      pField->SetAsString(sValue == QLatin1String("1") ? QStringLiteral("A") : QStringLiteral("N"));
    else
      static_cast<QAbstractButton*>(w)->setChecked(sValue == QLatin1String("1"));
    return true;
  case TKind::Calc: {
    const std::optional<Currency> nValue = Currency::Parse(QStringView(sValue));
    if (!pField || !nValue)
      return false;
    pField->SetAsCurrency(*nValue);
    return true;
  }
  case TKind::Date: {
    // The text must be a real date in this exact pattern: "20240231" yields an invalid QDate and
    // is refused.
    const QDate d = QDate::fromString(sValue, QStringLiteral("yyyyMMdd"));
    if (!pField || !d.isValid())
      return false;
    pField->SetAsDate(d);
    return true;
  }
  case TKind::Rich:
    pField ? pField->SetAsString(sValue) : static_cast<QTextEdit*>(w)->setHtml(sValue);
    return true;
  case TKind::None:
    break;
  }
  return false;
}

} // namespace

bool TSYS_ZostavyParams::Restore(TREP_ParamForm& form) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT obj_name, obj_value FROM ksz.zostavy_params WHERE form_name = :form"),
      {{QStringLiteral("form"), form.FormName()}});
  if (r.RowCount() == 0)
    return false;
  QHash<QString, QString> aValues;
  for (int i = 0; i < r.RowCount(); ++i)
    aValues.insert(r.AsString(i, 0), r.AsString(i, 1));
  for (QWidget* w : form.PanelClient->findChildren<QWidget*>()) {
    const TKind nKind = KindOf(w, form.PanelClient);
    const auto it = aValues.constFind(w->objectName());
    if (nKind == TKind::None || it == aValues.constEnd())
      continue;
    // The catch sits inside the loop, so an EKolmar from one control does not keep the rest from
    // being restored. The query above is outside it, and its error reaches the caller.
    try {
      RestoreValue(w, nKind, *it); // a value that no longer fits keeps the default
    } catch (const EKolmar&) {
    }
  }
  return true;
}

bool TSYS_ZostavyParams::Save(TREP_ParamForm& form) {
  // Bound values are read from the fields of tblParam, so its record is committed first; a refusal
  // ends the save before any old row is deleted.
  if (!TSYS_FieldLink::CommitRecord(form.tblParam))
    return false;
  return SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; }, [&] {
    // The old rows go first because a control may now have nothing to save. Without this, a date
    // the user has since emptied would come back at the next Restore.
    Clear(form.FormName());
    for (QWidget* w : form.PanelClient->findChildren<QWidget*>()) {
      const std::optional<QString> sValue = SavedValue(w, KindOf(w, form.PanelClient));
      if (sValue)
        SYS_ConnectionForm->SQLConnect.Exec(
            QStringLiteral("INSERT INTO ksz.zostavy_params (form_name, obj_name, obj_value) VALUES (:form, :name, :value)"),
            {{QStringLiteral("form"), form.FormName()},
             {QStringLiteral("name"), w->objectName()},
             {QStringLiteral("value"), *sValue}});
    }
  });
}

// Deleting for a dialog without rows is no error. Save relies on this for the first save of a
// dialog.
void TSYS_ZostavyParams::Clear(const QString& sFormName) {
  SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("DELETE FROM ksz.zostavy_params WHERE form_name = :form"),
                                      {{QStringLiteral("form"), sFormName}});
}
