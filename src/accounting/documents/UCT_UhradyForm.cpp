#include "accounting/documents/UCT_UhradyForm.h"

#include "system/core/SYS_Error.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QToolButton>

using namespace SYS_Layout;

TSYS_ZaznamPopis TUCT_UhradyForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.uhrady"))
      .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("partner"), QStringLiteral("parznak"),
               QStringLiteral("suma"), QStringLiteral("suma_cm"), QStringLiteral("kurz_roz"), QStringLiteral("mena"),
               QStringLiteral("typ"), QStringLiteral("datum_uhrady"), QStringLiteral("uhrada_dph"),
               QStringLiteral("uhrada_dph_cm")})
      .Odkaz(QStringLiteral("prv_doklad"))
      .Odkaz(QStringLiteral("parovy"));
}

TUCT_UhradyForm::TUCT_UhradyForm() {
  setObjectName(QStringLiteral("UCT_UhradyForm"));
  setWindowTitle(QStringLiteral("Úhrady"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Doklad:", Edit("prv_doklad_refer").ReadOnly(), "Riadok:", Calc("prv_riadok"))
      .Row("Hradený doklad:", Edit("parovy_refer").ReadOnly(), "Párovací znak:", Edit("parznak"))
      .Row("Dátum úhrady:", Date("datum_uhrady"), "Typ:", Edit("typ"))
      .Row("Suma:", Calc("suma"), "Suma (mena):", Calc("suma_cm"), "Kurzový rozdiel:", Calc("kurz_roz"));
  FormCreate();
  // The mode changes enable these again; hidden they stay out of reach.
  for (QAction* p : {mniNovy, mniKopia})
    p->setVisible(false);
  for (QWidget* p : {static_cast<QWidget*>(btnNew), static_cast<QWidget*>(btnNewCopy)})
    p->setVisible(false);
}

bool TUCT_UhradyForm::FKontrola() {
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  if (bVizualny) {
    SYS_Error->SetFail(QStringLiteral("Ručné nahrávanie a oprava úhrad nie je povolené !"));
    return false;
  }
  const auto cislo = [this](const char* s) { return Hlavicka.FieldByName(QString::fromLatin1(s)).AsInteger(); };
  const auto text = [this](const char* s) { return Hlavicka.FieldByName(QString::fromLatin1(s)).AsString().trimmed(); };
  QString sChyba;
  if (cislo("prv_doklad") < 1)
    sChyba = QStringLiteral("Prvotný doklad je povinný údaj !");
  else if (cislo("prv_riadok") < 1)
    sChyba = QStringLiteral("Riadok prvotného dokladu je povinný údaj !");
  else if (cislo("partner") < 1)
    sChyba = QStringLiteral("Číslo partnera je povinný údaj !");
  else if (text("parznak").isEmpty())
    sChyba = QStringLiteral("Párovací znak je povinný údaj !");
  else if (Hlavicka.FieldByName(QStringLiteral("datum_uhrady")).IsNull())
    sChyba = QStringLiteral("Dátum úhrady je povinný údaj !");
  else if (cislo("mena") < 1)
    sChyba = QStringLiteral("Mena je povinný údaj !");
  if (sChyba.isEmpty())
    return true;
  SYS_Error->SetFail(sChyba);
  return false;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_UhradyForm);
