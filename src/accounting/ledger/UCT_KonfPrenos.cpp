#include "accounting/ledger/UCT_KonfPrenos.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_DokladZaznam.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// One layout family to carry into the following year.
struct TRodina {
  int nZlozka;
  const char* sTyp; // the condition on typ; null: none
  int nTrieda;      // the record class its rows are written through
  int nZaklad;      // where its part of the progress bar starts
  const char* sChyba;
};

// Copies the family's rows of year nRok into year nRok + 1 when that year has none
// of them; raises EKolmar with the family's failure text.
void KopirujRodinu(const TRodina& r, int nRok) {
  const QString sNovyRok = QString::number(nRok + 1);
  const QString sTyp = r.sTyp ? QStringLiteral(" AND v.typ = '%1'").arg(QString::fromLatin1(r.sTyp)) : QString();
  const QString sZdroj = QStringLiteral(" FROM ksz.vysledovka_suvaha_hlavicka v JOIN ksz.subjekty s ON "
                                        "s.cislo_subjektu = v.cislo_subjektu WHERE s.zlozka = :zlozka AND s.rok = :rok") +
                         sTyp;
  if (Work().Value(QStringLiteral("SELECT count(*)") + sZdroj,
                   {{QStringLiteral("zlozka"), r.nZlozka}, {QStringLiteral("rok"), nRok + 1}})
          .toLongLong() >= 1)
    return;
  const TSYS_Result hlavicky = Work().Exec(
      QStringLiteral("SELECT v.cislo_subjektu, s.refer, s.nazov, v.popis, v.typ, v.riadok, v.suctovy, v.zvyrazneny, "
                     "v.aktivum") +
          sZdroj + QStringLiteral(" ORDER BY v.cislo_subjektu"),
      {{QStringLiteral("zlozka"), r.nZlozka}, {QStringLiteral("rok"), nRok}});
  const QString sChyba = QString::fromUtf8(r.sChyba);
  // Written through the class's record: the carry-over shows nothing.
  const std::unique_ptr<TSYS_Zaznam> pZaznam = CreateTriedaZaznam(r.nTrieda);
  auto* pDoklad = dynamic_cast<TSYS_DokladZaznam*>(pZaznam.get());
  if (!pDoklad)
    throw EKolmar(sChyba);
  static const char* const aHlavicka[] = {"refer", "nazov", "popis", "typ", "riadok", "suctovy", "zvyrazneny", "aktivum"};
  static const char* const aRiadok[] = {"ucet", "korekcia", "podla_strany", "suc_riad", "znamienko"};
  const int n = hlavicky.RowCount();
  for (int i = 0; i < n; ++i) {
    TSYS_Teplomer::Pozicia(r.nZaklad, 7, i + 1, n);
    if (!pDoklad->FReset(r.nZlozka, sNovyRok))
      throw EKolmar(sChyba);
    for (int k = 0; k < 8; ++k)
      pDoklad->Hlavicka.FieldByName(QString::fromLatin1(aHlavicka[k])).SetValue(hlavicky.Value(i, k + 1));
    if (!pDoklad->FUpdate(false, sNovyRok))
      throw EKolmar(sChyba);
    const TSYS_Result riadky = Work().Exec(
        QStringLiteral("SELECT ucet, korekcia, podla_strany, suc_riad, znamienko FROM ksz.vysledovka_suvaha_polozka "
                       "WHERE cislo_subjektu = :cs ORDER BY riadok, cislo_objektu"),
        {{QStringLiteral("cs"), hlavicky.Value(i, 0)}});
    for (int j = 0; j < riadky.RowCount(); ++j) {
      if (!pDoklad->FResetPolozka())
        throw EKolmar(sChyba);
      for (int k = 0; k < 5; ++k)
        pDoklad->Polozka.FieldByName(QString::fromLatin1(aRiadok[k])).SetValue(riadky.Value(j, k));
      if (!pDoklad->FUpdate(false, sNovyRok))
        throw EKolmar(sChyba);
    }
  }
}

bool KopirujRodiny(std::initializer_list<TRodina> aRodiny) {
  try {
    for (const TRodina& r : aRodiny)
      KopirujRodinu(r, SYS_Global->sRok.toInt());
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

} // namespace

bool TUCT_KonfPrenos::FKopirujKonfVysSuv() {
  return KopirujRodiny({{46, "VYS", 45, 70, "Chyba pri uložení záznamu do konfigurácie výsledovky !"},
                        {47, "SUV", 46, 77, "Chyba pri uložení záznamu do konfigurácie súvahy !"}});
}

bool TUCT_KonfPrenos::FKopirujKonfZavierky() {
  return KopirujRodiny({{61, nullptr, 59, 84, "Chyba pri uložení záznamu do konfigurácie závierky !"},
                        {62, nullptr, 59, 91, "Chyba pri uložení záznamu do konfigurácie závierky MÚJ !"}});
}

