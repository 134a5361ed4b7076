-- The last set-up script of a new client database, run in the creation's
-- transaction after the creation scripts, the chosen modules' scripts, the global
-- parameters and the data scripts. The creation substitutes, at every occurrence,
-- %ROK% by the first year, %UZIVLOGIN% by the creating login as a string literal and
-- the quoted first-year values ("new_rok" ... "new_koeficient") by the values of
-- the VAT period the client chose: nothing a user typed reaches this text but as a
-- literal.

-- The first year's parameters: it begins with its first VAT period. The year
-- before it gets no row: the lowest year of parameters is the client's opening-state
-- year, whose balances are opening balances, and that is the first year.
-- The control statement's codes a VAT payer starts from: issued invoices and other
-- receivables in A.1, received invoices and other payables in B.2, the other kinds
-- chosen on the line, the documents showing the statement's data.
INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, koeficient, uctovny_mesiac, majetok_mesiac,
                             mzdy_mesiac, uctovny_odpis, danovy_odpis, podla_dodania, konfig_kod_kv)
VALUES ("new_rok", "new_mesacny_platca", "new_danove_obdobie", "new_koeficient", '0', '1', '1', 'N', 'N', 'N',
        'XX|XX|XX|XX|A1|A1|B2|B2|A');

-- The first year, open, as the opening of a new year leaves it.
INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy)
VALUES (%ROK%, 'N', 'A', '1', 'N', '2', 'N');
