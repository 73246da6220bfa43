<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Corrections of Qt's own catalogue qtbase_uk, installed after it: the print preview's
     two-page button shows two facing pages, a spread, not title pages. -->
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Показати розвороти</translation>
    </message>
</context>
</TS>
