#include "accounting/ledger/UCT_MsucForm.h"

#include "accounting/rules/UCT_Analytika.h"
#include "accounting/rules/UCT_Rozmer.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
constexpr int nZlozkaMsuc = 24;

// The dimensions in the order a row's check asks for them.
const QList<TUCT_Rozmer>& Rozmery() {
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOPTZSK");
  return a;
}

const QString sKrok7 = QStringLiteral(
    "Stav účtov (počiatočný stav) je možné upravovať len v 7. kroku ročnej uzávierky predchádzajúceho roka !");

const char* const aMesiace[] = {"Január", "Február", "Marec",     "Apríl",   "Máj",      "Jún",
                                "Júl",    "August",  "September", "Október", "November", "December"};

QString Mesiac(const char* sStrana, int n) { return QString::fromLatin1(sStrana) + QString::number(n); }
} // namespace

TSYS_ZaznamPopis TUCT_MsucForm::Popis() {
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.msuc"))
                               .Stlpce({QStringLiteral("parznak"), QStringLiteral("vymazat")});
  QStringList aSumy{QStringLiteral("md_poc"), QStringLiteral("dal_poc"), QStringLiteral("md"), QStringLiteral("dal")};
  for (int n = 1; n <= 12; ++n)
    aSumy << Mesiac("md", n) << Mesiac("dal", n);
  for (const QString& s : aSumy)
    popis.Stlpec(s).Suma();
  for (const char* s : {"ucet", "utvar", "okruh", "partner", "pracovnik", "stroj", "skpmat", "doklad"})
    popis.Odkaz(QString::fromLatin1(s));
  return popis;
}

TUCT_MsucForm::TUCT_MsucForm() {
  setObjectName(QStringLiteral("UCT_MsucForm"));
  setWindowTitle(QStringLiteral("Stav účtov"));
  ZaznamHlavicky = Popis();

  auto* pBox = static_cast<QVBoxLayout*>(tsMain->layout());
  auto* pAnalytika = new QGroupBox(QStringLiteral("Dodatková analytika účtu"), tsMain);
  pBox->addWidget(pAnalytika);
  TSYS_FormLayout(pAnalytika, Hlavicka)
      .Row("Číslo účtu:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov").ReadOnly())
      .Row("Útvar:", Lookup("utvar_refer").Do(DBUtvar), Lookup("utvar_nazov").ReadOnly())
      .Row("Okruh:", Lookup("okruh_refer").Do(DBOkruh), Lookup("okruh_nazov").ReadOnly())
      .Row("Partner:", Lookup("partner_refer").Do(DBPartner), Lookup("partner_nazov").ReadOnly())
      .Row("Pár. znak:", Edit("parznak").Dlzka(10).Do(DBParznak))
      .Row("Pracovník:", Lookup("pracovnik_refer").Do(DBPracovnik), Lookup("pracovnik_nazov").ReadOnly())
      .Row("Stroj:", Lookup("stroj_refer").Do(DBStroj), Lookup("stroj_nazov").ReadOnly())
      .Row("Skp. mat.:", Lookup("skpmat_refer").Do(DBSkpmat), Lookup("skpmat_nazov").ReadOnly())
      .Row("Doklad:", Lookup("doklad_refer").Do(DBDoklad), Lookup("doklad_nazov").ReadOnly());

  auto* pSumy = new QWidget(tsMain);
  pBox->addWidget(pSumy);
  TSYS_FormLayout sumy(pSumy, Hlavicka);
  sumy.Layout()->addWidget(new QLabel(QStringLiteral("   Strana MD   "), pSumy), 0, 1, Qt::AlignCenter);
  sumy.Layout()->addWidget(new QLabel(QStringLiteral("   Strana DAL   "), pSumy), 0, 3, Qt::AlignCenter);
  // Only the opening balances are typed; the months come from the take-over.
  sumy.Row("Počiatočný stav", Calc("md_poc"), "", Calc("dal_poc"));
  for (int n = 1; n <= 12; ++n)
    sumy.Row(QString::fromUtf8(aMesiace[n - 1]), Calc(Mesiac("md", n)).ReadOnly(), "",
             Calc(Mesiac("dal", n)).ReadOnly());
  sumy.Row("Konečný stav", Calc("md").ReadOnly(), "", Calc("dal").ReadOnly());
  FormCreate();
}

bool TUCT_MsucForm::JeKrok7() {
  return SYS_Global->GetUzavVar(QStringLiteral("KROK"), SYS_Global->sRok.toInt() - 1) == QLatin1String("7");
}

bool TUCT_MsucForm::FRezim(const QString& sRezim) {
  if (!TSYS_SubjektForm::FRezim(sRezim))
    return false;
  mniKopia->setEnabled(false);
  btnNewCopy->setEnabled(false);
  if (bVizualny) {
    mniNovy->setEnabled(JeKrok7());
    btnNew->setEnabled(mniNovy->isEnabled() && sRezim == QLatin1String("B"));
  }
  return true;
}

bool TUCT_MsucForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_SubjektForm::BeforeCiselnik(sField))
    return false;
  // Only the activities allowed for the chosen unit.
  if (sField.compare(QLatin1String("okruh"), Qt::CaseInsensitive) == 0)
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT u.cislo_subjektu FROM ksz.utvary_polozka u WHERE "
                                     "u.cislo_subjektu = :msuc_utvar AND u.okruh = ksz.okruh_cinnosti.cislo_subjektu)"),
                      {{QStringLiteral("msuc_utvar"), Hlavicka.FieldByName(QStringLiteral("utvar")).AsInteger()}});
  // Synthetic account groups ("501...") cannot be picked.
  if (sField.compare(QLatin1String("ucet"), Qt::CaseInsensitive) == 0)
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

bool TUCT_MsucForm::FKontrola() {
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  for (const char* sStrana : {"md", "dal"}) {
    const QString s = QString::fromLatin1(sStrana);
    Currency nSuma = Hlavicka.FieldByName(s + QStringLiteral("_poc")).AsCurrency();
    for (int n = 1; n <= 12; ++n)
      nSuma += Hlavicka.FieldByName(Mesiac(sStrana, n)).AsCurrency();
    Hlavicka.FieldByName(s).SetAsCurrency(nSuma);
  }
  if (bVizualny && !JeKrok7()) {
    SYS_Error->SetFail(sKrok7);
    return false;
  }
  if (Hlavicka.FieldByName(QStringLiteral("ucet")).AsInteger() == 0)
    return Odmietni(QStringLiteral("Účet je povinný údaj!"), DBUcet);
  return KontrolaAnalytiky() && KontrolaJedinecnosti();
}

bool TUCT_MsucForm::KontrolaAnalytiky() {
  const QString sAnalytika = GetPovinnaAnalytika(Hlavicka.FieldByName(QStringLiteral("ucet")).AsInteger());
  for (const TUCT_Rozmer& r : Rozmery()) {
    const QString sPole = r.Pole();
    TSYS_Field& pole = Hlavicka.FieldByName(sPole);
    if (r.JePovinny(sAnalytika)) {
      if (r.Prazdny(pole))
        return Odmietni(TextPovinnehoRozmeru(Hodnota("ucet_refer"), sPole),
                        findChild<QWidget*>(r.JeText() ? sPole : QStringLiteral("DB") + sPole + QStringLiteral("_refer")));
      continue;
    }
    if (r.JeText()) {
      pole.SetAsString(QString());
      continue;
    }
    pole.SetAsInteger(0);
    for (const char* sPripona : {"_refer", "_nazov"})
      Hlavicka.FieldByName(sPole + QString::fromLatin1(sPripona)).SetAsString(QString());
  }
  return true;
}

QString TUCT_MsucForm::TextPovinnehoRozmeru(const QString& sUcet, const QString& sPole) {
  QString sNazov;
  for (const TUCT_Rozmer& r : TUCT_Rozmer::Vsetky())
    if (sPole == r.Pole())
      sNazov = r.Nazov();
  return QStringLiteral("Pre účet \"") + sUcet + QStringLiteral("\" ") + sNazov + QStringLiteral(" je povinný údaj !");
}

bool TUCT_MsucForm::FBeforeUpdate() {
  if (!TSYS_SubjektForm::FBeforeUpdate())
    return false;
  try {
    // Readers do not wait for another session's rows: under the folder's lock a
    // second save of the same combination sees the first one's row.
    SYS_ConnectionForm->SQLConnect.AdvisoryLock(TLockKind::Numbering, nZlozkaMsuc);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return KontrolaJedinecnosti();
}

bool TUCT_MsucForm::KontrolaJedinecnosti() {
  try {
    TSYS_Params params;
    for (const char* s : {"ucet", "utvar", "okruh", "partner", "stroj", "pracovnik", "skpmat", "doklad"})
      params.Set(QString::fromLatin1(s), Hlavicka.FieldByName(QString::fromLatin1(s)).AsInteger());
    params.Set(QStringLiteral("parznak"), Hodnota("parznak").trimmed());
    params.Set(QStringLiteral("cs"), nCislo_subjektu);
    params.Set(QStringLiteral("rok"), nYearSubjekt ? nYearSubjekt : SYS_Global->sRok.toInt());
    const qint64 nInych =
        SYS_ConnectionForm->SQLConnect
            .Value(QStringLiteral(
                       "SELECT count(*) FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                       "WHERE s.rok = :rok AND m.cislo_subjektu <> :cs AND coalesce(m.ucet, 0) = :ucet "
                       "AND coalesce(m.utvar, 0) = :utvar AND coalesce(m.okruh, 0) = :okruh "
                       "AND coalesce(m.partner, 0) = :partner AND coalesce(rtrim(m.parznak), '') = :parznak "
                       "AND coalesce(m.stroj, 0) = :stroj AND coalesce(m.pracovnik, 0) = :pracovnik "
                       "AND coalesce(m.skpmat, 0) = :skpmat AND coalesce(m.doklad, 0) = :doklad"),
                   params)
            .toLongLong();
    if (nInych == 0)
      return true;
    SYS_Error->SetFail(QStringLiteral("Účet s takou dodatkovou analytikou už existuje !"));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  return false;
}

void TUCT_MsucForm::VFocus() { VSetFocus(DBUcet); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_MsucForm);
