<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="ruins" tilewidth="32" tileheight="32" tilecount="32" columns="8">
 <image source="ruins.png" width="256" height="128"/>
 <tile id="0">
  <properties>
   <property name="name" value="floor_a"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="name" value="floor_b"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="name" value="floor_c"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="name" value="floor_crack"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="name" value="floor_moss"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="name" value="floor_pebbles"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="name" value="floor_rune"/>
  </properties>
 </tile>
 <tile id="7">
  <properties>
   <property name="name" value="floor_shadow"/>
  </properties>
 </tile>
 <tile id="8">
  <properties>
   <property name="name" value="wall_top"/>
  </properties>
 </tile>
 <tile id="9">
  <properties>
   <property name="name" value="wall_front"/>
  </properties>
 </tile>
 <tile id="10">
  <properties>
   <property name="name" value="wall_front_torch"/>
  </properties>
 </tile>
 <tile id="11">
  <properties>
   <property name="name" value="wall_front_moss"/>
  </properties>
 </tile>
 <tile id="12">
  <properties>
   <property name="name" value="wall_front_crack"/>
  </properties>
 </tile>
 <tile id="13">
  <properties>
   <property name="name" value="wall_top_moss"/>
  </properties>
 </tile>
 <tile id="14">
  <properties>
   <property name="name" value="wall_top_crack"/>
  </properties>
 </tile>
 <tile id="15">
  <properties>
   <property name="name" value="wall_front_vine"/>
  </properties>
 </tile>
 <tile id="16">
  <properties>
   <property name="name" value="pit"/>
  </properties>
 </tile>
 <tile id="17">
  <properties>
   <property name="name" value="pit_deep"/>
  </properties>
 </tile>
 <tile id="18">
  <properties>
   <property name="name" value="cave_back"/>
  </properties>
 </tile>
 <tile id="19">
  <properties>
   <property name="name" value="cave_back_b"/>
  </properties>
 </tile>
 <tile id="20">
  <properties>
   <property name="name" value="stalactite"/>
  </properties>
 </tile>
 <tile id="21">
  <properties>
   <property name="name" value="crystal"/>
  </properties>
 </tile>
 <tile id="22">
  <properties>
   <property name="name" value="pillar_top"/>
  </properties>
 </tile>
 <tile id="23">
  <properties>
   <property name="name" value="pillar_mid"/>
  </properties>
 </tile>
 <tile id="24">
  <properties>
   <property name="name" value="pillar_base"/>
  </properties>
 </tile>
 <tile id="25">
  <properties>
   <property name="name" value="banner_tl"/>
  </properties>
 </tile>
 <tile id="26">
  <properties>
   <property name="name" value="banner_t"/>
  </properties>
 </tile>
 <tile id="27">
  <properties>
   <property name="name" value="banner_tr"/>
  </properties>
 </tile>
 <tile id="28">
  <properties>
   <property name="name" value="banner_bl"/>
  </properties>
 </tile>
 <tile id="29">
  <properties>
   <property name="name" value="banner_b"/>
  </properties>
 </tile>
 <tile id="30">
  <properties>
   <property name="name" value="banner_br"/>
  </properties>
 </tile>
 <tile id="31">
  <properties>
   <property name="name" value="floor_rubble"/>
  </properties>
 </tile>
</tileset>
