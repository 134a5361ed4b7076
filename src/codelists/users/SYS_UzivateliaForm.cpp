/*
 * Edits a user and takes the password for a new user's login. The two password fields are plain
 * widgets outside the data set: FKontrola() compares them and passes the text to the record
 * object, while FRezim() and FAfterReset() empty them. Code and login can be entered only while
 * the user is new.
 */
#include "codelists/users/SYS_UzivateliaForm.h"

#include "codelists/users/SYS_UzivateliaZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace SYS_Layout;

TSYS_UzivateliaForm::TSYS_UzivateliaForm() : TSYS_SubjektForm(nullptr, std::make_unique<TSYS_UzivateliaZaznam>()) {
  setObjectName(QStringLiteral("SYS_UzivateliaForm"));
  setWindowTitle(QStringLiteral("Užívatelia"));
  const TSYS_ComboColumn& stav = TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypLoginu);
  TSYS_FormLayout layout(tsMain, Hlavicka);
  layout.Row("Referencia:", Edit("refer").Dlzka(3).Do(DBRefer))
      .Row("Login užívateľa:", Edit("login_sql").Do(DBLogin))
      .Row("Plný názov:", Edit("plny_nazov"))
      .Row("Login na SQL:", Combo("login_na_sql", stav).ReadOnly(), "Login v DB:",
           Combo("login_v_db", stav).ReadOnly());
  // The password fields aren't bound to a column, so they are added to the layout's grid by hand,
  // below the rows made above.
  const auto heslo = [&](QLineEdit*& p, const char* sName, const QString& sPopis) {
    p = new QLineEdit(tsMain);
    p->setObjectName(QString::fromLatin1(sName));
    p->setEchoMode(QLineEdit::Password);
    auto* pStitok = new QLabel(sPopis, tsMain);
    pStitok->setBuddy(p);
    // The row number is taken once, before anything is added: with 4 rows present, label and field
    // both go to row 4, and the next call gets 5. Asked again after the label, it would put the
    // field one row lower.
    const int nRiadok = layout.Layout()->rowCount();
    layout.Layout()->addWidget(pStitok, nRiadok, 0);
    layout.Layout()->addWidget(p, nRiadok, 1);
  };
  heslo(edtHeslo, "edtHeslo", QStringLiteral("Heslo:"));
  heslo(edtKontrola, "edtKontrola", QStringLiteral("Kontrola hesla:"));
  FormCreate();
}

TSYS_UzivateliaZaznam& TSYS_UzivateliaForm::Uzivatel() { return static_cast<TSYS_UzivateliaZaznam&>(Zaznam()); }

bool TSYS_UzivateliaForm::FKontrola() {
  // In other modes the fields are disabled and empty, so there is nothing to compare or hand over.
  if (sMode != QLatin1String("I"))
    return true;
  if (edtHeslo->text() != edtKontrola->text()) {
    SYS_Error->SetFail(QStringLiteral("Heslo a kontrola hesla sa nezhodujú !"));
    edtKontrola->setFocus();
    return false;
  }
  // The record gets the password only after the two entries agree; two empty ones agree as well.
  Uzivatel().sHeslo = edtHeslo->text();
  return true;
}

bool TSYS_UzivateliaForm::FRezim(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  DBRefer->setEnabled(bNovy);
  DBLogin->setEnabled(bNovy);
  // The password belongs to a new user's login alone and is kept nowhere.
  for (QLineEdit* p : {edtHeslo, edtKontrola}) {
    p->setEnabled(bNovy);
    if (!bNovy)
      p->clear();
  }
  return true;
}

// Without this, a password typed for one new user would still be there for the next.
bool TSYS_UzivateliaForm::FAfterReset() {
  edtHeslo->clear();
  edtKontrola->clear();
  return true;
}

void TSYS_UzivateliaForm::VFocus() { DBLogin->setFocus(); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSYS_UzivateliaForm);
