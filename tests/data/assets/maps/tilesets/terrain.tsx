<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="terrain" tilewidth="32" tileheight="32" tilecount="8" columns="4">
 <properties>
  <property name="kind" value="ground"/>
 </properties>
 <image source="pics/terrain.png" width="128" height="64"/>
</tileset>
