// Noch nichts
/* auch /* hier */ nichts */
