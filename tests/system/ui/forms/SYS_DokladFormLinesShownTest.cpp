#include "system/ui/forms/DokladClient.h"
#include "support/QStringPrint.h"

namespace {

// The sample document whose lines also name a partner: the grid shows the partner's
// code and name read along with each line.
class TPartnerRiadkyForm : public TSYS_DokladForm {
public:
  bool bRefreshVBeforeUpdate = false; // FBeforeUpdate renumbers the other lines' texts and asks for a reopen
  bool bBeforeUpdatePolozka = true;

  TPartnerRiadkyForm() {
    nCislo_triedy = SampleModule::nTriedaDoklad;
    Zaznam(QStringLiteral("ksz.smp_doklad"), {QStringLiteral("poznamka")});
    Riadky(QStringLiteral("ksz.smp_doklad_polozka"),
           {QStringLiteral("text"), QStringLiteral("mnozstvo"), QStringLiteral("cena")})
        .Odkaz(QStringLiteral("partner"))
        .Vyraz(QStringLiteral("spolu"), QStringLiteral("ksz.smp_doklad_polozka.mnozstvo * ksz.smp_doklad_polozka.cena"));
    FormCreate();
  }
  bool FBeforeUpdatePolozka() override { return bBeforeUpdatePolozka; }
  bool FBeforeUpdate() override {
    if (bRefreshVBeforeUpdate) {
      SYS_ConnectionForm->SQLConnect.Exec(
          QStringLiteral("UPDATE ksz.smp_doklad_polozka SET text = text || ' (prepočítaný)', cena = cena + 1 "
                         "WHERE cislo_subjektu = :cs AND riadok <> :r"),
          {{QStringLiteral("cs"), nCislo_subjektu}, {QStringLiteral("r"), Polozka.FieldByName(QStringLiteral("riadok")).AsInteger()}});
      bRefreshPolozka = true;
    }
    return TSYS_DokladForm::FBeforeUpdate();
  }
};

struct TRiadkyClient : TDokladClient {
  TRiadkyClient() {
    session.AsOwner(QStringLiteral("ALTER TABLE ksz.smp_doklad_polozka ADD partner integer REFERENCES ksz.subjekty"));
  }
  // The rows of a dataset, every field's value, one row a line.
  static QString Rows(const TSYS_DataSet& ds) {
    QStringList a;
    for (int r = 0; r < ds.RecordCount(); ++r) {
      QStringList aRow;
      for (int i = 0; i < ds.FieldCount(); ++i)
        aRow << ds.Field(i).FieldName() + QLatin1Char('=') + ds.RowValue(r, i).toString();
      a << aRow.join(QLatin1Char('|'));
    }
    return a.join(QLatin1Char('\n'));
  }
  // The document's lines as the form's own SELECT reads them from the database now.
  QString Stored(const TSYS_DokladForm& f) {
    TSYS_DataSet ds(&SYS_ConnectionForm->SQLConnect);
    ds.SQL = f.Polozka.SQL;
    ds.SetParam(QStringLiteral("CISLO_SUBJEKTU"), f.nCislo_subjektu);
    ds.Open();
    return Rows(ds);
  }
};

bool AddLine(TSYS_DokladForm& f, const QString& sText, int nPartner, const QString& sCena) {
  if (!f.FResetPolozka())
    return false;
  SetField(f.Polozka, "text", sText);
  SetField(f.Polozka, "mnozstvo", QStringLiteral("2"));
  SetField(f.Polozka, "cena", sCena);
  f.Polozka.FieldByName(QStringLiteral("partner")).SetAsInteger(nPartner);
  return true;
}

// Every line of a new document saved on its own, as a user does.
int NewDokladSRiadkami(TRiadkyClient& t, TPartnerRiadkyForm& f, int nRiadky) {
  if (!f.FReset(SampleModule::nZlozkaDoklad))
    return 0;
  SetField(f.Hlavicka, "nazov", QStringLiteral("Doklad"));
  for (int i = 1; i <= nRiadky; ++i) {
    if (!AddLine(f, QStringLiteral("R%1").arg(i), t.Cislo(i % 2 ? QStringLiteral("P00001") : QStringLiteral("P00002")),
                 QString::number(i) + QStringLiteral(".5")) ||
        !f.FUpdate(true))
      return 0;
    if (t.Stored(f) != t.Rows(f.Polozka))
      return 0;
  }
  return f.nCislo_subjektu;
}

int Riadok(const TSYS_DokladForm& f) { return f.Polozka.FieldByName(QStringLiteral("riadok")).AsInteger(); }

} // namespace

// Lines saved one after another, and a saved one changed, show what the database
// holds: their values, their order, the partner's code and name and the computed
// amount; the saved line stays the current one.
TEST(SYS_DokladFormLinesShown, SavedLinesAreTheStoredOnes) {
  TRiadkyClient t;
  TPartnerRiadkyForm f;
  const int nCS = NewDokladSRiadkami(t, f, 4);
  ASSERT_GT(nCS, 0) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:R1,2:R2,3:R3,4:R4"));
  EXPECT_EQ(Riadok(f), 4);
  EXPECT_EQ(GetField(f.Polozka, "partner_refer"), QStringLiteral("P00002"));
  EXPECT_EQ(GetField(f.Polozka, "partner_nazov"), QStringLiteral("Partner 2"));
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("spolu")).AsCurrency(), Currency(9));
  EXPECT_GT(f.Polozka.FieldByName(QStringLiteral("cislo_objektu")).AsInteger(), 0);

  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 2));
  f.Polozka.Edit();
  SetField(f.Polozka, "text", QStringLiteral("R2 zmenený"));
  SetField(f.Polozka, "cena", QStringLiteral("10"));
  f.Polozka.FieldByName(QStringLiteral("partner")).SetAsInteger(t.Cislo(QStringLiteral("P00001")));
  ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Rows(f.Polozka), t.Stored(f));
  EXPECT_EQ(Riadok(f), 2);
  EXPECT_EQ(GetField(f.Polozka, "partner_refer"), QStringLiteral("P00001"));
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("spolu")).AsCurrency(), Currency(20));

  // A line whose number moves it past its neighbours takes its place in their order.
  f.Polozka.Edit();
  SetField(f.Polozka, "riadok", QStringLiteral("9"));
  ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Rows(f.Polozka), t.Stored(f));
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:R1,3:R3,4:R4,9:R2 zmenený"));
  EXPECT_EQ(Riadok(f), 9);
}

// The lines shown follow the database also where the save itself did not write
// them: a hook that changed the other lines and asked for a reopen, a line another
// writer added meanwhile, a deleted line.
TEST(SYS_DokladFormLinesShown, LinesChangedBesideTheSaveAreShownAsStored) {
  const struct {
    const char* sName;
    bool bHook;          // FBeforeUpdate changes the other lines and sets bRefreshPolozka
    bool bIny;           // another writer adds line 4 before the form adds its line
    int nVymazat;        // a line deleted through the form first; 0 none
    const char* sRiadky; // stored afterwards: number:text
  } aCases[] = {
      {"hook", true, false, 0, "1:R1 (prepočítaný),2:R2 (prepočítaný),3:R3 (prepočítaný),4:N"},
      {"another writer's line", false, true, 0, "1:R1,2:R2,3:R3,4:Odinakiaľ,5:N"},
      {"last line deleted", false, false, 3, "1:R1,2:R2,3:N"},
      {"middle line deleted", false, false, 2, "1:R1,3:R3,4:N"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TRiadkyClient t;
    TPartnerRiadkyForm f;
    const int nCS = NewDokladSRiadkami(t, f, 3);
    ASSERT_GT(nCS, 0) << t.session.Messages().toStdString();
    if (c.nVymazat) {
      ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), c.nVymazat));
      ASSERT_TRUE(f.FDeletePolozka(true)) << t.session.Messages().toStdString();
      EXPECT_EQ(t.Rows(f.Polozka), t.Stored(f));
    }
    if (c.bIny)
      t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_doklad_polozka (cislo_subjektu, riadok, text) "
                                          "VALUES (:cs, 4, 'Odinakiaľ')"),
                           {{QStringLiteral("cs"), nCS}});
    f.bRefreshVBeforeUpdate = c.bHook;
    ASSERT_TRUE(AddLine(f, QStringLiteral("N"), t.Cislo(QStringLiteral("P00001")), QStringLiteral("1")));
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_EQ(t.Lines(nCS), QString::fromUtf8(c.sRiadky));
    EXPECT_EQ(t.Rows(f.Polozka), t.Stored(f));
    EXPECT_EQ(GetField(f.Polozka, "text"), QStringLiteral("N"));
  }
}

// A line save refused by a hook leaves the edits in the line's editors and the
// other lines as stored; the second try shows the stored lines.
TEST(SYS_DokladFormLinesShown, RefusedLineSaveKeepsTheEdits) {
  for (const bool bNovy : {true, false}) {
    SCOPED_TRACE(bNovy ? "new line" : "changed line");
    TRiadkyClient t;
    TPartnerRiadkyForm f;
    const int nCS = NewDokladSRiadkami(t, f, 3);
    ASSERT_GT(nCS, 0) << t.session.Messages().toStdString();
    const QString sLines = t.Lines(nCS);
    if (bNovy) {
      ASSERT_TRUE(AddLine(f, QStringLiteral("Odmietnutý"), t.Cislo(QStringLiteral("P00002")), QStringLiteral("3")));
    } else {
      ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 2));
      f.Polozka.Edit();
      SetField(f.Polozka, "text", QStringLiteral("Odmietnutý"));
    }
    f.bBeforeUpdatePolozka = false;
    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_EQ(t.Lines(nCS), sLines);
    ASSERT_EQ(f.Polozka.State(), bNovy ? TDataSetState::Insert : TDataSetState::Edit);
    EXPECT_EQ(GetField(f.Polozka, "text"), QStringLiteral("Odmietnutý"));
    EXPECT_EQ(Riadok(f), bNovy ? 4 : 2);

    f.bBeforeUpdatePolozka = true;
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_EQ(t.Lines(nCS), bNovy ? QStringLiteral("1:R1,2:R2,3:R3,4:Odmietnutý") : QStringLiteral("1:R1,2:Odmietnutý,3:R3"));
    EXPECT_EQ(t.Rows(f.Polozka), t.Stored(f));
  }
}
