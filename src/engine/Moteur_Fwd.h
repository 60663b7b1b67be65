// The objects of the scene layer, declared for the subsystems that only hold one.
#pragma once

class Frame;
class MeshBuilder;
class Mesh;
class Texture;
class Light;
class Viewport;
class Device;
class Wrap;
class Visual;
class Rendu_Device;
