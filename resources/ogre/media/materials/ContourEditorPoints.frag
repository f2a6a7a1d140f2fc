#version 120
// The handle in its vertex colour.
void main()
{
    gl_FragColor = gl_Color;
}
