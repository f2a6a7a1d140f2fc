#version 120
// Widens each handle's four coincident vertices into a screen-aligned square by their texture
// coordinates (0 or 1 on each axis), halfSize pixels from the centre.
uniform mat4 worldViewProj;
uniform vec4 viewportSize;
uniform float halfSize;

void main()
{
    vec4 position = worldViewProj * gl_Vertex;
    vec2 corner = gl_MultiTexCoord0.xy * 2.0 - 1.0;
    position.xy += corner * halfSize * 2.0 * viewportSize.zw * position.w;
    gl_Position = position;
    gl_FrontColor = gl_Color;
}
