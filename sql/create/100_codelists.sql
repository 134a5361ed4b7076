-- Catalogue rows of the code lists: the attached documents (class 55), filed in
-- folder 57 by the attachment window of the record forms.
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (55, 'Dokumenty', 'S', 'TCIS_DokumentyPrehlad', 'TCIS_DokumentyForm', 'ksz.dokumenty', 'N');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (57, 'Dokumenty', 55, 'DOK######', 'A', 'N', 'A');

-- Function 129 of the documents' overview: stores the files of the marked documents
-- in the database afterwards.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (129, 55, 'Dodatočné uloženie dokumentov do DB', 'TFNC_DokumentDoDBForm', 'A', 'N');

-- The documents have their place among the code lists of the menu tree, where they
-- are browsed, opened and deleted without going through a record.
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (3, 1, 57);

-- The check of a delivered list, run before any of its rows is written. A list is a
-- temporary table with its row number riadok, the code refer and the name nazov
-- (texts, so that a wrong row is told, not cut or refused by a column type): each
-- code must have the list's form, each name must be given and fit the register's
-- fifty characters, and no code may come twice. A fault stops the creation of the
-- client database naming the list, the row and its code. The lists' own checks
-- follow it in their scripts.
CREATE OR REPLACE FUNCTION pg_temp.skontroluj_dodany_zoznam(p_zoznam text, p_tabulka text, p_vzor text)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  FOR r IN EXECUTE format('SELECT d.riadok, d.refer, d.nazov, EXISTS (SELECT 1 FROM %1$I o WHERE o.refer = d.refer '
                          'AND o.riadok < d.riadok) AS druhykrat FROM %1$I d ORDER BY d.riadok', p_tabulka) LOOP
    IF coalesce(r.refer, '') !~ p_vzor THEN
      RAISE EXCEPTION '%, riadok % (%): kód nemá predpísaný tvar !', p_zoznam, r.riadok, r.refer;
    END IF;
    IF coalesce(trim(r.nazov), '') = '' THEN
      RAISE EXCEPTION '%, riadok % (%): chýba názov !', p_zoznam, r.riadok, r.refer;
    END IF;
    IF length(r.nazov) > 50 THEN
      RAISE EXCEPTION '%, riadok % (%): názov je dlhší ako 50 znakov !', p_zoznam, r.riadok, r.refer;
    END IF;
    IF r.druhykrat THEN
      RAISE EXCEPTION '%, riadok % (%): kód je uvedený druhýkrát !', p_zoznam, r.riadok, r.refer;
    END IF;
  END LOOP;
END
$$;

-- The users (class 62) in folder 65, each tied by name to a login of the server;
-- function 144 creates or refreshes the user's login, its right to open the client
-- database and its schema, function 145 removes them and the record.
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (62, 'Užívatelia', 'S', 'TSYS_UzivateliaPrehlad', 'TSYS_UzivateliaForm', 'ksz.uzivatelia', 'N')
ON CONFLICT (cislo_triedy) DO UPDATE SET nazov = EXCLUDED.nazov, typ_triedy = EXCLUDED.typ_triedy,
  trieda_prehlad = EXCLUDED.trieda_prehlad, trieda_form = EXCLUDED.trieda_form,
  tabulka_hlavicka = EXCLUDED.tabulka_hlavicka, podla_obdobia = EXCLUDED.podla_obdobia;

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (65, 'Užívatelia', 62, 'U##', 'A', 'N', 'A')
ON CONFLICT (cislo_zlozky) DO UPDATE SET nazov = EXCLUDED.nazov, trieda = EXCLUDED.trieda, maska = EXCLUDED.maska,
  admin = EXCLUDED.admin, neponukat = EXCLUDED.neponukat, jednoznacna_referencia = EXCLUDED.jednoznacna_referencia;

INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (144, 62, 'Vytvorenie / aktualizácia loginov', 'TFNC_VytvorenieLoginovForm', 'A', 'N'),
       (145, 62, 'Odstránenie užívateľa', 'TFNC_OdstranenieLoginovForm', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO UPDATE SET cislo_triedy = EXCLUDED.cislo_triedy, nazov = EXCLUDED.nazov,
  param_okno = EXCLUDED.param_okno, prehlad = EXCLUDED.prehlad, formular = EXCLUDED.formular;

INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 3, 1, 65 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom WHERE modul = 3 AND typ = 1 AND zlozka = 65);
