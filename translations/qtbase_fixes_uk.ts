<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Corrections of Qt's own catalogue qtbase_uk, installed after it: the print preview's
     two-page button shows two facing pages, a spread, not title pages; a page's orientation is
     portrait or landscape («книжкова», «альбомна»), not a portrait or a landscape; the reverse
     order and the PDF export in the words of the other commands. -->
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Portrait</source>
        <translation>Книжкова</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомна</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Перевернута книжкова</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Перевернута альбомна</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Показати розвороти</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжкова</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомна</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Експортувати в PDF</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Reverse</source>
        <translation>У зворотному порядку</translation>
    </message>
</context>
</TS>
