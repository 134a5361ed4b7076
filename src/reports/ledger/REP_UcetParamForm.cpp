/*
 * Gives ledger report dialogs a common account lookup and the selection of accounts by the start
 * of their code. The constructor puts the account fields into the parameter record, CreateUcet
 * binds the lookup to one of them, and a dialog enables it when needed. UcetPrefix prepares the
 * value for the parameter that PrefixPodmienka names in its condition.
 */
#include "reports/ledger/REP_UcetParamForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QComboBox>
#include <QRadioButton>

using namespace SYS_Layout;

TREP_UcetParamForm::TREP_UcetParamForm(int nVztahUctu) : nVztah(nVztahUctu) {
  tblParam.AddField(QStringLiteral("UCET"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("UCET_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("UCET_NAZOV"), TFieldType::String, 50);
}

TSYS_ButtonEdit* TREP_UcetParamForm::CreateUcet(QWidget* pParent) {
  TSYS_FormLayout(pParent, tblParam).Row("", Lookup(QStringLiteral("UCET_REFER")).Do(DBUcet_refer));
  DisableCiselnik(DBUcet_refer);
  return DBUcet_refer;
}

int TREP_UcetParamForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  // The base's answer is not used: any field but the account gets -1.
  TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
  return sField.compare(QLatin1String("ucet"), Qt::CaseInsensitive) == 0 ? nVztah : -1;
}

QString TREP_UcetParamForm::UcetPrefix(const QString& sRefer) {
  return QString(sRefer).remove(u'.').trimmed();
}

QString TREP_UcetParamForm::PrefixPodmienka(const QString& sStlpec, const QString& sParam) {
  // A null code counts as empty, so it matches an empty prefix and no other.
  return QStringLiteral("starts_with(lower(coalesce(%1, '')), lower(:%2))").arg(sStlpec, sParam);
}

QRadioButton* TREP_UcetParamForm::Radio(QWidget* pParent, const char* sMeno, const QString& sText) {
  auto* p = new QRadioButton(sText, pParent);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QComboBox* TREP_UcetParamForm::Mesiace(QWidget* pParent, const char* sMeno) {
  auto* p = new QComboBox(pParent);
  p->setObjectName(QLatin1String(sMeno));
  FillMesiace(p);
  return p;
}
