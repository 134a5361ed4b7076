#pragma once
#include "reports/tax/PrehladMesKlient.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "reports/tax/MZD_HlasenieVstForm23.h"

#include "support/ModalWindow.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QDate>
#include <QFileInfo>
#include <QUrl>
#include <QList>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The annual tax statement's dialog over the monthly statement's client (the firm
// "Ryba s.r.o.", pay day 15, the clock at 5 July 2026, the database "ryba_2026",
// the Java launcher of the test) for working year nRok, with the payment account
// SK89 0200 0000 0012 3456 7890 of the year's order configuration, and employees,
// their computed pay, settlements and children written straight into their tables.
struct THlasenieKlient {
  explicit THlasenieKlient(int nRok = 2024, const char* sDenVyp = "15");

  // An employee with an address in Bratislava and the state of register code
  // sKodStatu; returns the record number.
  int Zamestnanec(const char* sPriezvisko, const char* sMeno, const char* sRodneCislo, const char* sTin = "",
                  const char* sKodStatu = "703");
  // The computed pay of month nMesiac: gross income, tax advance, tax bonus, the
  // contributions counted (fondy_d) and the employee's funds (health, and the four
  // social ones each a quarter of sSocialne), the children of the bonus.
  void Mzda(int nPracovnik, int nMesiac, const char* sBrutto, const char* sDan, const char* sBonus = "0",
            const char* sFondy = "0", const char* sZdravotne = "0", const char* sSocialne = "0", int nDeti = 0);
  // An annual settlement of the employee registered in year nRokZapisu, carried out
  // when bVykonane: total income, advances, the overpayment, the interest bonus.
  void Zuctovanie(int nPracovnik, int nRokZapisu, bool bVykonane, const char* sBrutto, const char* sSuhrn,
                  const char* sPrepl = "0", const char* sUroky = "0");
  // A child of line nRiadok with the tax bonus aMesiace (month, amount) of year
  // nRokBonusu (the working year when 0).
  void Dieta(int nPracovnik, int nRiadok, const char* sMeno, const QDate& dNar, const char* sRc, char cPohlavie,
             const QList<std::pair<int, const char*>>& aMesiace, int nRokBonusu = 0);
  // A wage type of the deductions with register code sRefer; with cOznac its
  // deduction type marked so.
  int Druh(const char* sRefer, char cOznac = 0);
  // A deduction line of wage type nDruh in month nMesiac of the working year.
  void Zrazka(int nPracovnik, int nMesiac, int nDruh, const char* sSuma);
  // A contract nZmluva of the employee whose kind of employment relationship has
  // the register code sKod, and an income line of the working year under it.
  void Zmluva(int nPracovnik, int nZmluva, const char* sKod, const char* sPrijem);
  // The year of six employees: Adamová (income February to April and July, five
  // children with a bonus), Bednár (twelve months; a settlement registered in the
  // working year itself), Cibula & syn (a TIN, a state of code "203", a settlement
  // registered in the year after but not carried out), Dvorský and Eliášová (their
  // settlements carried out, Eliášová's with an interest bonus), Fialová (a tax
  // advance without gross income), in the client's working year.
  void RokSiestich();
  // The dialog as the launcher opens it (FInit), the file handed to the Java
  // launcher.
  TREP_MZDHlasenieDanForm& Otvor();

  TPrehladMesKlient k;
  TREP_MZDHlasenieDanForm f;

private:
  int Register(int nZlozka, const QVariant& rok, const QString& sRefer);
};

// The next review form, of class TForm: fTypuj types into it as the user does,
// then the user closes it with Enter on its first row (bEsc: with Esc).
template <class TForm = TMZD_HlasenieVstForm23>
inline void Formular(const std::function<void(TForm&)>& fTypuj = {}, bool bEsc = false, QStringList* pVidene = nullptr) {
  OnModalWindow([fTypuj, bEsc, pVidene](QWidget* p) {
    auto* f = qobject_cast<TForm*>(p);
    ASSERT_NE(f, nullptr);
    if (pVidene)
      for (int n : f->Riadky())
        *pVidene << QStringLiteral("%1=%2").arg(n).arg(f->Suma(n).ToNumeric());
    if (fTypuj)
      fTypuj(*f);
    QTest::keyClick(bEsc ? static_cast<QWidget*>(f) : f->Edit(f->Riadky().first()), bEsc ? Qt::Key_Escape : Qt::Key_Return);
  });
}


// Types sText into row n of the review form as the user does.
void Napis(TMZD_HlasenieVstZaklad& f, int n, const char* sText);
QString Obsah(const QString& sSubor);
// The one file written, its name that of the day.
QString JedinySubor(THlasenieKlient& h);
// The lines between the first line holding sOd and the next holding sDo.
QString Vyrez(const QString& sXml, const QString& sOd, const QString& sDo);

// The documents handed to the viewer while it lives.
struct TOtvorene {
  TOtvorene() : fOld(SYS_DocumentOpener()) {
    SYS_DocumentOpener() = [this](const QUrl& u) {
      aSubory << QFileInfo(u.toLocalFile()).fileName();
      return true;
    };
  }
  ~TOtvorene() { SYS_DocumentOpener() = fOld; }
  TSYS_DocumentOpener fOld;
  QStringList aSubory;
};
